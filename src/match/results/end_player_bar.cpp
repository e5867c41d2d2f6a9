/*
 * Shows one player on the results screen, with name, avatar, points of the round, likes and short
 * messages. Paint comes first: it stores the seat and the goal that the routines and the fill
 * depend on, then starts those routines. The fill begins at the score before the round and counts
 * up to the present one, and reaching the goal sets off a celebration. Messages and like bubbles
 * restart their own routine, so a new one replaces the one still running.
 */
#include "match/results/end_player_bar.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "match/results/closing_phrases.hpp"
#include "match/results/slide.hpp"
#include "match/results/winners_scene.hpp"
#include "platform/platform.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/number_formatter.hpp"
#include "services/sound_system.hpp"
#include "services/teams.hpp"
#include "services/translator.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr int kGoalWithoutLobby = 100;
// Counts on both sides of the goal: with a goal of 500, scores from 476 to 524 are near.
constexpr int kNearGoalPoints = 24;
constexpr int kMaxPointBubbles = 32;
constexpr PopShape kPointBubblePop{.peak = 1.1f, .growth = 5, .shrinkage = 5};
constexpr float kPointBubbleInterval = 0.1f;

constexpr float kTickSeconds = 0.05f;
constexpr float kLowestTickPitch = 0.5f;
constexpr float kVolume = 0.25f;
constexpr float kWinPitchStep = 0.01f;
constexpr float kWinScale = 1.1f;
constexpr float kWinScaleSpeed = 15;
constexpr float kRaysFadeSpeed = 0.3f;
constexpr float kRaysTurnSpeed = 10;

constexpr PopShape kLikePop{.peak = 1.2f, .growth = 6, .shrinkage = 1};
constexpr float kLikeBubbleHeight = 66.43f;
/// For a count of one to five characters.
constexpr std::array kLikeBubbleWidths{97.71f, 120.05f, 140.23f, 160.68f, 186.94f};

constexpr float kMessageHiddenY = 176;
constexpr float kMessageShownY = 88.1f;
constexpr float kMessageSpeed = 150;
constexpr float kMessageSeconds = 2;
constexpr std::array kMessageColors{Color::Hex(0x4e7fff), Color::Hex(0xd84eff), Color::Hex(0xff4ea9),
                                    Color::Hex(0xff4e5b), Color::Hex(0xff9d4e), Color::Hex(0x4eff75)};

// Higher goals are counted in bigger steps, so that the count-up doesn't drag: 60 points take 30
// ticks towards a goal of 100, but 6 towards 500.
int CountingStep(int goal) { return goal <= 100 ? 2 : goal <= 200 ? 4 : goal <= 300 ? 6 : 10; }

}  // namespace

void EndPlayerBar::Paint(SeatPtr seat, WinnersScene& scene) {
  sender = scene;
  player = std::move(seat);
  PointsGoal = Connection::MyLobby ? ParseInt(Connection::MyLobby->Properties.At("WinScore")) : kGoalWithoutLobby;

  AnimController->SetEnabled(true);
  NickText->SetText(ToUpper(Props::GetBadgedNickName(*player)));
  PaintAvatar(*AvatarSprite, player->Avatar, player->HasCustomAvatar() ? player->CustomAvatar : "");
  MiniStatsText->SetText(
      ToUpper(fmt::format("<b> {}</b>{}, <b>{}</b>{}", player->Wins, Translator::Get("COUNTER_WINS", ""),
                          player->Losses, Translator::Get("COUNTER_LOSSES", ""))));
  // Without the team rule the container keeps its own colour. A win paints over the team colour,
  // as Celebrate sets gold later.
  if (GameScene::IsRuleOn("TeamPlay")) ContainerImage->SetColor(kTeams.at(player->Team).color);
  // The bubbles must exist before PopPointBubbles runs, as it walks through the group's children.
  CreatePointBubbles();
  UpdateFill(PointsBeforeRound());

  StartRoutine(PopPointBubbles());
  StartRoutine(CountUp());
  // Only the master speaks for bots, otherwise each client would send a line for the same bot. The
  // random draw leaves some of them silent.
  if (Connection::ImMaster() && player->RealisticBot && Random::Shared().Int(0, 2) == 1) StartRoutine(SayClosingLine());
}

void EndPlayerBar::Start() {
  // The random delay keeps the bars from all appearing at the same moment.
  After(Random::Shared().Float(0.3f, 1), [this] { AnimController->Restart(kShowClip); });
}

void EndPlayerBar::Step() {
  if (IsDisconnected()) DisconnectedIcon->SetAlpha(PingPong(Time::Now(), 1));
}

void EndPlayerBar::CreatePointBubbles() {
  for (const int points : player->LastRoundPoints) {
    // Zeros take up no room: 0, 5, 0, 12 makes two bubbles. Points beyond the cap lose only their
    // bubble, since the count-up works from the totals.
    if (points == 0 || PointsBubbleGroup->ChildCount() == kMaxPointBubbles) continue;
    Node& bubble = PointsBubbleTemplate.Instantiate(*PointsBubbleGroup);
    Extensions::SetText(bubble.Child(1), fmt::format("+{}", points));
    // Invisible until PopPointBubbles lets it grow.
    bubble.SetScale(0);
  }
}

Routine EndPlayerBar::PopPointBubbles() {
  co_await Seconds(1);
  for (int index = 0; index < PointsBubbleGroup->ChildCount(); ++index) {
    // Started without waiting for its end, so the pops overlap, each beginning 0.1 s after the one
    // before.
    StartRoutine(PopScale(PointsBubbleGroup->Child(index), kPointBubblePop));
    co_await Seconds(kPointBubbleInterval);
  }
}

Routine EndPlayerBar::CountUp() {
  co_await Seconds(Random::Shared().Float(1.3f, 2.3f));
  // A round without points leaves the fill where Paint put it, with no sound.
  if (player->LastRoundPointsInTotal < 1) co_return;
  const int step = CountingStep(PointsGoal);
  const int total = player->Points;
  // From 40 to 47 with a goal of 100 the step is 2, which shows 42, 44 and 46. The wide type keeps
  // the last addition from overflowing near the top of the int range.
  for (std::int64_t shown = PointsBeforeRound() + step; shown <= total; shown += step) {
    UpdateFillWithSound(shown);
    co_await Seconds(kTickSeconds);
  }
  // Closes the gap that the steps leave, here from 46 to 47. When they meet the total exactly, it
  // is shown a second time, which Won keeps from counting as a second win.
  UpdateFillWithSound(total);
}

void EndPlayerBar::UpdateFill(std::int64_t points) {
  // The lower bound of 1 avoids dividing by zero when the lobby's goal is 0.
  ProgressFill->SetFillAmount(static_cast<float>(points) / static_cast<float>(std::max(PointsGoal, 1)));
}

void EndPlayerBar::UpdateFillWithSound(std::int64_t points) {
  UpdateFill(points);
  if (points < PointsGoal) {
    // Created at the first tick and then reused, so a bar that never ticks needs no source.
    if (!Audio) Audio = Platform::Current().audio->CreateSource();
    Audio->SetVolume(SoundSystem::SoundVolume * kVolume);
    // The pitch follows the fill: 0.5 when empty, 1 at half the goal, and just under 1.5 right
    // before it.
    Audio->Play(SoundSystem::BuiltIn("score_tick"), {.pitch = kLowestTickPitch + ProgressFill->FillAmount()});
  } else if (!std::exchange(Won, true)) {
    // Runs once per bar, though later steps stay above the goal. WinPitch belongs to the shared
    // scene, so each further winner sounds 0.01 higher than the last.
    SoundSystem::PlayOneShot(sender->WinSound, kVolume, sender->WinPitch);
    sender->WinPitch += kWinPitchStep;
    StartRoutine(Celebrate());
  }
}

Routine EndPlayerBar::Celebrate() {
  const Color gold = WinRays->Child(1).Get<Picture>().GetColor();
  WinRays->SetActive(true);
  ContainerImage->SetColor(gold);
  ProgressFill->SetColor(gold);
  co_await RoutineHelpers::ScaleTo(GetNode(), kWinScale, kWinScaleSpeed);
  co_await RoutineHelpers::ScaleTo(GetNode(), 1, kWinScaleSpeed);
  // Has no end of its own, so nothing placed after the loop would run.
  while (true) {
    // Fetched anew each frame, so that no reference into the component is held across the wait.
    float& alpha = WinRays->Get<Fade>().Alpha;
    alpha = MoveAtSpeed(alpha, 1, kRaysFadeSpeed);
    WinRays->SetAngle(WinRays->Angle() + kRaysTurnSpeed * Time::Delta());
    co_await NextFrame();
  }
}

void EndPlayerBar::OpenLikeBubble(int likes) {
  const std::string count = NumberFormatter::numberFormat(likes);
  const std::size_t length = count.size() <= kLikeBubbleWidths.size() ? count.size() : 1;
  Node& bubble = LikeContent->Child(0);
  Extensions::SetText(bubble.Child("Counter"), count);
  FixSize(bubble, {kLikeBubbleWidths.at(length - 1), kLikeBubbleHeight});
  bubble.SetActive(true);
  // A like that arrives during the pop starts it over, so two routines don't scale the same bubble
  // at once.
  RestartRoutine(likePop_, PopScale(bubble, kLikePop));
}

void EndPlayerBar::LockLikes() {
  likeLocked = true;
  Heart().SetActive(false);
}

void EndPlayerBar::LikeHeartClicked() {
  if (player) Connection::Send("SendLike", player->PlayerID);
}

void EndPlayerBar::ShowMessage(const std::string& text) {
  // The message bar stays away while the disconnected icon shows.
  if (IsDisconnected()) return;
  const Color color = Random::Shared().Pick(kMessageColors);
  auto& label = MessageBar->Child(0).Get<Label>();
  label.SetText(ToUpper(text));
  // The background is random, so the text colour is derived from it to stay readable.
  label.SetColor(Palette::InkOn(color));
  MessageBar->Get<Picture>().SetColor(color);
  RestartRoutine(MessageThread, SlideMessage());
}

Routine EndPlayerBar::SlideMessage() {
  MessageBar->SetActive(true);
  // A restarted message begins at the hidden position again, even if the previous one was fully
  // out.
  co_await SlideVertically(MessageBar, kMessageHiddenY, kMessageShownY, kMessageSpeed);
  co_await Seconds(kMessageSeconds);
  co_await SlideVertically(MessageBar, kMessageShownY, kMessageHiddenY, kMessageSpeed);
  MessageBar->SetActive(false);
}

// The icon itself is the state: IsDisconnected asks whether it is active, so hiding it for another
// reason would also let the bar show messages again.
void EndPlayerBar::ToggleDisconnected(bool disconnected) { DisconnectedIcon->SetActive(disconnected); }

bool EndPlayerBar::IsDisconnected() const { return DisconnectedIcon->IsActive(); }

Routine EndPlayerBar::SayClosingLine() {
  co_await Seconds(Random::Shared().Float(1, 7.5f));
  // Worked out after the wait, in 64 bits so that the difference can't overflow. Being near the
  // goal takes precedence over the phrases for a finished match.
  const bool nearTheGoal = std::abs(std::int64_t{player->Points} - PointsGoal) <= kNearGoalPoints;
  const auto& usual = Connection::MyWinSession.Finished ? ClosingPhrases::kAfterTheMatch : ClosingPhrases::kAll;
  Connection::Send("BotInteraction", player->PlayerID, "Chat",
                   Random::Shared().Pick(nearTheGoal ? ClosingPhrases::kNearTheGoal : usual));
}

}  // namespace kib
