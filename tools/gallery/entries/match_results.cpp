/*
 * Registers pictures of what follows a round: winner effects, the summary, hatching eggs, the
 * password maker and the win notice. Apart from the notice, which is shown over a dealt table,
 * they go through OpenResults, which fills static match state and then loads the results scene
 * from it. State that an entry wants the scene to find, such as IsWatching or SessionStats, is
 * therefore set before that call.
 */
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "match/results/achievement_unlocked_window.hpp"
#include "match/results/end_player_bar.hpp"
#include "match/results/winners_scene.hpp"
#include "match/results/xp_changed_window.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

constexpr int kEffectCount = 9;

// Slots in result.WinnersOfRound index table.seats directly, so each must be below seats; an empty
// list leaves the scores as dealt. The returned scene belongs to the stage, so the reference is
// good only while that scene stays loaded.
WinnersScene& OpenResults(Harness& game, int seats, const WinnersSession& result, int effect = 0, bool teams = false) {
  SignIn(game);
  Settings().SetInt("DidYouKnow_WinnerMessage", 1);
  TestTable table({.seats = seats, .rules = {{"WinScore", "100"}, {"TeamPlay", teams ? "1" : "0"}}});
  for (PlayerSession& seat : table.seats) {
    seat.WinEffect = effect;
    // With eight seats, slots four apart share a team: 2 and 6 are in team 2, 0 and 4 in team 0.
    seat.Team = seat.Slot % 4;
    seat.Wins = 42 - 5 * seat.Slot;
    seat.Losses = 17 + 3 * seat.Slot;
    seat.Points = 70 - 9 * seat.Slot;
  }
  for (const int slot : result.WinnersOfRound) {
    PlayerSession& seat = table.seats[slot];
    seat.LastRoundPoints = {26, 10};
    seat.LastRoundPointsInTotal = 36;
    // Slot 0 starts from 70 and ends on 106, past the WinScore of 100; slot 2 goes from 52 to 88.
    seat.Points += seat.LastRoundPointsInTotal;
  }
  GameScene::ApplyLobby(table.LobbyText());
  GameScene::ApplySeatList(table.SeatList());
  // Lobby, seats and win session are all in place before the scene loads, and the frames run
  // afterwards let it start before it is looked up.
  Connection::MyWinSession = result;
  Stage::LoadScene(SceneIndex::kResults);
  game.RunFrames(3);
  return *Stage::Find<WinnersScene>();
}

// The bool exists only so that the loop runs during static initialisation. The lambda copies
// effect, because it outlives the loop variable. The winner rotates through the four seats: effect
// 5 goes to slot 1.
const bool kEffects = [] {
  for (int effect = 0; effect < kEffectCount; ++effect) {
    const auto setUp = [effect](Harness& game) { OpenResults(game, 4, {false, {effect % 4}}, effect); };
    GalleryEntry("results-winner-" + std::to_string(effect), setUp, 3.2);
  }
  return true;
}();

const GalleryEntry kTeamWinners(
    "results-winner-teams", [](Harness& game) { OpenResults(game, 8, {false, {2, 6, 0, 4}}, 3, true); }, 2);

const GalleryEntry kSummary("results-summary", [](Harness& game) {
  WinnersScene& scene = OpenResults(game, 4, {true, {0, 2}}, 3);
  game.Run(6);
  game.Receive("StartSoon", {true});
  game.Run(4);
  // The indices reach up to 3, so the scene has to be opened with at least four seats.
  scene.SummaryBars.Values()[0]->OpenLikeBubble(128);
  scene.SummaryBars.Values()[1]->ShowMessage("Good game!");
  scene.SummaryBars.Values()[3]->ToggleDisconnected(true);
  game.MoveTo(scene.SummaryBars.Values()[2]->GetNode());
  XPChangedWindow::Show(2640, 2760, true);
  AchievementUnlockedWindow::Show(1);
});

const GalleryEntry kFullTable(
    "results-summary-teams",
    [](Harness& game) {
      GameScene::IsWatching = true;
      OpenResults(game, 8, {false, {2, 6}}, 7, true);
    },
    9);

// Assigning the whole map drops statistics left by an earlier set-up. WonCard is added only for a
// win, so its absence marks the other case.
GallerySetUp Hatching(int egg, bool won) {
  return [egg, won](Harness& game) {
    WinnersScene::SessionStats = {{"HatchingIndex", std::to_string(egg)},
                                  {"HatchScoreBefore", won ? "990" : "480"},
                                  {"HALL_RANDOMBONUS_COUNTER", "60"}};
    if (won) WinnersScene::SessionStats.Set("WonCard", "0");
    OpenResults(game, 4, {});
  };
}

const GalleryEntry kFirstEgg("results-hatching-0", Hatching(0, false), 2);
const GalleryEntry kSecondEgg("results-hatching-1", Hatching(1, false), 2);
const GalleryEntry kThirdEgg("results-hatching-2", Hatching(2, true), 1);
// Uses the same set-up as the third egg; only the name and the last number differ.
const GalleryEntry kPrize("results-hatching-prize", Hatching(2, true), 4);

const GalleryEntry kPassword("results-password",
                             [](Harness& game) { OpenResults(game, 2, {}).PasswordMakerObject->SetActive(true); });

const GalleryEntry kNotice("results-notice", [](Harness& game) {
  DealTable(game);
  game.Receive("PlayerWon", {0, 36, 106});
  game.Receive("MyWinResults", {26, 2, 10});
});

}  // namespace
}  // namespace kib
