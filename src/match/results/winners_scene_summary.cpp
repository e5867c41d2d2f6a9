/*
 * Presents the results in stages: a panel with the winners' avatars, names and effects, then a bar
 * for each player. ShowWinners starts the panel, and the end of its animation leads to
 * ShowSummary. That shows a hatching panel first if one is due, and ShowFinalSummary follows. The
 * bars go into SummaryBars, where the handlers of server messages look them up by player id.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "match/results/end_player_bar.hpp"
#include "match/results/winners_scene.hpp"
#include "match/seasonal/easter_unlocker.hpp"
#include "net/exception_reporter.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/resource_cache.hpp"
#include "services/teams.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr char kHatchingDueKey[] = "HALL_RANDOMBONUS_COUNTER";
constexpr Vec2 kEffectPosition{0, 7};
constexpr float kLayoutSettleSeconds = 0.3f;
constexpr float kCrowdedScale = 0.8f;

// Turns winning slots into seats, in order, leaving out empty slots and repeats. Slots 2, 5, 2
// with nobody at 5 give the seat at 2 once.
std::vector<SeatPtr> WinningSeats() {
  std::vector<SeatPtr> seats;
  for (const int slot : Connection::MyWinSession.WinnersOfRound) {
    SeatPtr seat = GameScene::SeatAt(slot);
    if (seat && std::ranges::find(seats, seat) == seats.end()) seats.push_back(std::move(seat));
  }
  return seats;
}

std::string TeamName(int number) {
  // A number outside the table is shown as plain digits instead of being used as an index.
  if (number < 0 || number >= std::ssize(kTeams)) return std::to_string(number);
  return fmt::format("<color={}>{}</color>", kTeams[number].color.ToHtml(), Translator::Get(kTeams[number].nameKey));
}

std::string TeamsOf(const std::vector<SeatPtr>& winners) {
  std::vector<std::string> teams;
  for (const SeatPtr& seat : winners) {
    std::string team = TeamName(seat->Team);
    // Compares the finished names, so winners from teams 0, 0 and 1 give two names and the plural
    // heading, while two winners from one team give the singular.
    if (std::ranges::find(teams, team) == teams.end()) teams.push_back(std::move(team));
  }
  return Translator::Get(teams.size() > 1 ? "MORE_TEAMS" : "ONE_TEAM") + " " + Join(teams, ", ");
}

std::string NamesOf(const std::vector<SeatPtr>& winners) {
  std::vector<std::string> names;
  for (const SeatPtr& seat : winners) names.push_back(ToUpper(Props::GetBadgedNickName(*seat)));
  return Join(names, ", ");
}

}  // namespace

void WinnersScene::ShowWinners() {
  const std::size_t count = Connection::MyWinSession.WinnersOfRound.size();
  // With no winner the panel's animation is not played and could not lead on, so the summary is
  // opened directly.
  if (count == 0) return ShowSummary();

  const std::vector<SeatPtr> winners = WinningSeats();
  // Guarded seat by seat, so one avatar that fails does not cost the others or the texts below.
  for (const SeatPtr& seat : winners) Guard([&] { CreateWinnerAvatar(*seat); });
  WinnersNameText->SetText(GameScene::IsRuleOn("TeamPlay") ? TeamsOf(winners) : NamesOf(winners));
  WinnersDescriptionText->SetText(Translator::Get(count > 1 ? "WINNERS_OF_ROUND" : "WINNER_OF_ROUND") + ".");
  WinnerContainer->SetActive(true);
  WinnerContainer->Get<Animator>().Play(kWinnerClip);
  for (const SeatPtr& seat : winners) Guard([&] { ShowWinnerEffect(seat->WinEffect); });
}

void WinnersScene::CreateWinnerAvatar(const PlayerSession& seat) {
  Node& avatar = WinnerAvatarTemplate.Instantiate(*WinnerAvatarsContainer);
  PaintAvatar(avatar.Child(1).Get<Picture>(), seat.Avatar, seat.HasCustomAvatar() ? seat.CustomAvatar : "");
}

void WinnersScene::ShowWinnerEffect(int effect) {
  // Winners who share an effect get one copy of it. The number is noted before the lookup, so an
  // effect without a recipe is not looked up again either.
  if (std::ranges::find(createdEffects, effect) != createdEffects.end()) return;
  createdEffects.push_back(effect);
  const Template& recipe = ResourceCache::Get("UI", fmt::format("WinnerEffects/{}", effect)).Object;
  if (!recipe) return;
  Node& copy = recipe.Instantiate(Stage::Root());
  copy.SetWorldPosition(kEffectPosition);
  copy.SetName(fmt::format("Effect {}", effect));
}

void WinnersScene::ShowSummary() {
  // The key's presence decides, not its value.
  if (!SessionStats.Contains(kHatchingDueKey)) {
    Log::Debug("No easter found");
    return ShowFinalSummary();
  }
  Log::Debug("Showing easter first");
  EasterSummary->SetActive(true);
  // The final summary waits for the hatching to end. WhileAlive ties the callback to this scene,
  // because it uses its members.
  EasterSummary->Child(0).Get<EasterUnlocker>().StartHatching(WhileAlive([this] {
    EasterSummary->Destroy();
    ShowFinalSummary();
  }));
}

void WinnersScene::ShowFinalSummary() {
  ExceptionReporter::Info("WinnersScene FinalSummary");
  WinnerContainer->SetActive(false);
  SummaryContainer->SetActive(true);
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    EndPlayerBar* bar = CreateSummaryPlayer(seat);
    // Players cannot like themselves, so their own bar is locked from the start. The pointer is
    // null when the bar could not be made.
    if (bar && GameScene::IsMyAccount(*seat)) bar->LockLikes();
  }
  StartRoutine(CheckSummaryLayout());
}

EndPlayerBar* WinnersScene::CreateSummaryPlayer(const SeatPtr& seat) {
  EndPlayerBar* painted = nullptr;
  Guard([&] {
    auto& bar = SummaryPlayerTemplate.Instantiate<EndPlayerBar>(*SummaryPlayersContainer);
    bar.GetNode().SetName(seat->Nickname);
    bar.Paint(seat, *this);
    SummaryBars.Set(seat->PlayerID, bar);
    // Set last: if painting fails, the bar is neither registered in SummaryBars nor returned.
    painted = &bar;
  });
  return painted;
}

Routine WinnersScene::CheckSummaryLayout() {
  // The bars get their places from the layout, so the overlap is measured only after a short wait.
  // If a single bar touches the caption, the whole summary shrinks to 0.8.
  co_await Seconds(kLayoutSettleSeconds);
  const bool crowded = std::ranges::any_of(SummaryPlayersContainer->Children(),
                                           [&](const Node* bar) { return Extensions::Overlaps(*bar, *CaptionRect); });
  SummaryContainer->SetScale(crowded ? kCrowdedScale : 1);
}

}  // namespace kib
