/*
 * Shows what a round has brought: the winners' bars, the player's own rewards, the notices over
 * the table and the move to the results scene. Notices go through ShowMyWinResults, which reuses
 * one panel and restarts its hiding routine, so a new text replaces the one on show. MyWinPoints
 * carries the player's points from one results message to a later one that names none. The
 * statistics and progress properties that arrive here are unpacked and stored, not drawn.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "match/results/results_views.hpp"
#include "match/results/winners_scene.hpp"
#include "model/value_packs.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"

namespace kib {
namespace {

// Stands in the place of a number of points: OnPlayerWon gets it as the gain, OnMyWinResults as
// the points, and both turn it into a waiting text.
constexpr int kWaitingForTeam = -1;
constexpr float kWinVolume = 0.3f;
constexpr float kNoticeSeconds = 3;
constexpr float kNoticeHideSeconds = 1.5f;

// For 5 and orange this gives an orange +5 followed by the counter's text, which is given an empty
// string where OnPlayerWon passes a number.
std::string Gain(std::string_view color, int amount, std::string_view counterKey) {
  return fmt::format("<color={}>+{}</color>{}", color, amount, Translator::Get(counterKey, ""));
}

}  // namespace

void GameScene::OnRoundEnd(RJMMessage& message) {
  // Held back until the seat list, which comes after it in the message, has been read and applied.
  const std::string result = message.GetAnotherString();
  ApplySeatList(message.GetAnotherString());
  Connection::MyWinSession.Deserialize(result);
  PutTurnButtonsAway();
  Courtains::ChangeSceneInTurn(SceneIndex::kResults);
}

void GameScene::OnPlayerWon(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  const int gained = message.GetAnotherInt();
  const int total = message.GetAnotherInt();
  SoundSystem::PlayOneShot(WinSound, kWinVolume);
  if (!seat) return;
  if (seat->IsBot && seat->Bar) seat->Bar->BotAfterIWon();
  if (IsMyAccount(*seat)) {
    IWonRound = true;
    PutTurnButtonsAway();
    if (!IsRuleOn("TeamPlay")) StartWatching();
    ShowCardRewards();
  }
  // Tested this late so that the steps for the player's own win also run when the seat has no bar.
  if (!seat->Bar) return;
  seat->Bar->ToggleWinAnimation(true);
  // A gain of 20 with a total of 120 shows the counter for 120 and then +20. A gain of -1 shows
  // the waiting text and leaves the total out.
  seat->Bar->Points->SetText(
      gained == kWaitingForTeam
          ? fmt::format("<color=orange>{}</color>", Translator::Get("PBAR_WAITING_FOR_TEAM"))
          : fmt::format("{} <color=orange>+{}</color>", Translator::Get("POINTS_COUNTER", total), gained));
}

void GameScene::OnMyWinResults(RJMMessage& message) {
  const int named = message.GetAnotherInt();
  const int coins = message.GetAnotherInt();
  const int firstWinnerPoints = message.GetAnotherInt();
  // Zero means that the message names no points, and the remembered ones are shown. After a
  // message with 30 points, one with 0 points and 2 coins gives the lines +30 and +2.
  const int points = named == 0 ? MyWinPoints : named;

  std::vector<std::string> lines;
  if (points == kWaitingForTeam) lines.push_back(Translator::Get("WON_BUT_WAITING_FOR_TEAM"));
  // Only a positive number is remembered, so the -1 for a waiting team does not overwrite points
  // from an earlier message.
  if (points > 0) {
    MyWinPoints = points;
    lines.push_back(Gain("orange", points, "POINTS_COUNTER"));
  }
  if (coins != 0) lines.push_back(Gain("orange", coins, "COINS_COUNTER"));
  if (firstWinnerPoints != 0) {
    lines.push_back(fmt::format("{} ( {} )", Gain("green", firstWinnerPoints, "POINTS_COUNTER"),
                                Translator::Get("FIRST_WINNER_TITLE")));
  }
  // A message that yields no line leaves the panel as it is instead of showing an empty notice.
  if (!lines.empty()) ShowMyWinResults(Join(lines, "\n"), true);
}

void GameScene::OnPaidForGame(RJMMessage&) {
  ShowMyWinResults(fmt::format("<color=#f54278>-{}</color>\n{}.\n{}", Translator::Get("ONE_COIN"),
                               Translator::Get("PAIT_FOR_TICKED"), Translator::Get("WINNER_GETS_2_COINS")),
                   true);
}

void GameScene::ShowMyWinResults(const std::string& text, bool raycast) {
  ExceptionReporter::Guarded("ShowMyWinResults", [&] {
    MyWinResults->SetActive(true);
    MyWinResults->Child(0).Get<Label>().SetText(ToUpper(text));
    // The caller decides whether the notice catches hits: rewards and the ticket notice do, the
    // strict mode notice lets them through.
    MyWinResults->Get<Picture>().TakesHits = raycast;
    MyWinResults->Get<Animator>().Restart(kResultShowClip);
    // The earlier countdown has to end here. Otherwise a notice shown two seconds after another
    // would start to hide after one second instead of three.
    RestartRoutine(winResultsHiding_, HideWinResultsLate());
  });
}

Routine GameScene::HideWinResultsLate() {
  co_await Seconds(kNoticeSeconds);
  MyWinResults->Get<Animator>().Play(kResultHideClip);
  // Gives the hide clip time to play before the panel is switched off, about 4.5 seconds after the
  // notice appeared.
  co_await Seconds(kNoticeHideSeconds);
  MyWinResults->SetActive(false);
}

void GameScene::OnSessionStats(RJMMessage& message) {
  // The map is a static member of WinnersScene, so it can be filled without an instance of that
  // scene.
  PropertyMap& stats = WinnersScene::SessionStats;
  Extensions::FromBase64(stats, message.GetAnotherString());
  Log::Debug("Received session stats: {} count.", stats.Keys().size());
  for (const auto& [key, value] : stats) Log::Debug("{} = {}", key, value);
}

void GameScene::OnProgressPropertyChanged(RJMMessage& message) {
  const std::string key = message.GetAnotherString();
  const std::string value = message.GetAnotherString();
  Log::Debug("ProgressPropertyChanged. [{}] = {}", key, value);
  ProgressProperties.Set(key, value);
}

void GameScene::OnBroadcastProgressProperties(RJMMessage& message) {
  const std::string pack = message.GetAnotherString();
  Extensions::FromBase64(ProgressProperties, pack);
  Log::Debug("BroadcastProgressProperties. [{}]", pack.size());
}

void GameScene::OnTournamentGameFinished(RJMMessage&) { StartRoutine(TournamentGameFinished_()); }

void GameScene::OnTournamentSerializedDataReceived(RJMMessage&) {
  Log::Debug("Received: TournamentSerializedDataReceived");
}

}  // namespace kib
