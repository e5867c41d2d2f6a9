/*
 * Gives a running match its feedback on the table: the glow behind the active seat, the direction
 * arrow, place and call sounds, the shine on pictures, reward bubbles, and the bars' reactions to
 * chat and tomatoes. Most methods finish at once, while the reward bubbles live in a routine that
 * spans several seconds. The arrow and the bubbles read TurnProgress, so it has to hold the
 * current turn's state before they are called. Seats can lack a bar or a card holder, and the
 * methods that need one pass over such seats.
 */
#include <algorithm>

#include "base/math.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/layering.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/sound_system.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/direction_arrow.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

/// Seconds within a sound pack.
struct Stretch {
  float start = 0;
  float end = 0;
};

// Cut points within the fallback pack, which keeps both calls in one clip: the normal call ends at
// 0.76 s and the failed one starts at 1.11 s.
constexpr Stretch kFallbackCall{0, 0.76f};
constexpr Stretch kFallbackFailedCall{1.11f, 2};
constexpr float kPlaceVolume = 0.5f;
constexpr Vec2 kGlowGrowth{0.05f, 0.1f};
constexpr Vec2 kRewardOffset{0, 40};
constexpr float kRewardHold = 5;
// Twenty-one steps of 0.05 take off 1.05, a little more than a full alpha of 1, so rounding can't
// leave a faint bubble. With twenty pauses of 0.1 s between them the fade lasts about two seconds.
constexpr int kRewardFadeSteps = 21;
constexpr float kRewardFadeStep = 0.05f;
constexpr float kRewardFadePause = 0.1f;
// Limits how far a reward bubble is enlarged: a card drawn at 0.5 gives a bubble scale of 2, and
// one shrunk to 0 gives 10 instead of a division by zero.
constexpr float kSmallestCardScale = 0.1f;
constexpr int kTomatoRudePoints = 5;
constexpr std::array<std::string_view, 3> kRudeWords{"grow up", "omg", "wth"};

bool ArrowStaysOnScreen() { return Settings().GetInt("DirectionStayOnScreen") == 1; }

/// The item's data holds the start and end of the call, then those of the failed call.
std::optional<Stretch> StretchOf(const ShopItem& sound, bool failed) {
  const auto times = Split(sound.Data, ';');
  // With "0;0.8;1.2;2" a normal call takes fields 0 and 1, a failed one fields 2 and 3. Two fields
  // are enough for the normal call, but the failed one then yields nullopt.
  const std::size_t first = failed ? 2 : 0;
  if (times.size() < first + 2) return std::nullopt;
  const auto start = TryParseFloat(times[first]);
  const auto end = TryParseFloat(times[first + 1]);
  return start && end ? std::optional(Stretch{*start, *end}) : std::nullopt;
}

}  // namespace

void GameScene::MoveGlowingToPlayer(const PlayerSession& seat) {
  if (!seat.Bar) return;
  const Node& bar = seat.Bar->GetNode();
  Node& glow = ActualPlayerGlowing->GetNode();
  glow.SetCanvasPosition(bar.CanvasPosition());
  glow.SetRotation(bar.Rotation());
  // The growth is added, not multiplied: a rest scale of 1 gives 1.05 by 1.1, and 0.5 gives 0.55
  // by 0.6.
  glow.SetScale(Vec2{1, 1} * seat.Bar->RestScale + kGlowGrowth);
  glow.SetActive(true);
}

void GameScene::SpawnDirectionArrow(int direction) {
  ExceptionReporter::Guarded("SpawnDirectionArrow", [&] {
    // Old arrows go first, so that a repeated call replaces the arrow instead of stacking another
    // on it.
    DirectionArrow::DestroyAll();
    DirectionArrowTemplate.Instantiate<DirectionArrow>(*TableTransform).StartAnim(direction, ArrowStaysOnScreen());
  });
}

void GameScene::RefreshDirectionArrow() {
  if (ArrowStaysOnScreen()) SpawnDirectionArrow(TurnProgress.Direction);
}

void GameScene::PlaceSound() {
  ExceptionReporter::Guarded("PlaceSound",
                             [&] { SoundSystem::PlayOneShot(Random::Shared().Pick(PlaceSounds), kPlaceVolume); });
}

void GameScene::PlayKibSound(int index, bool failed) {
  const ShopItem* item = Props::FindItem(ShopCategory::kSounds, index);
  if (!item) return;
  const Stretch fallback = failed ? kFallbackFailedCall : kFallbackCall;
  // The item's times belong to KibSoundPack. Without that pack they are not even parsed, and the
  // fixed stretch goes with the fallback pack; with it, unreadable times mean silence, not a cut
  // from the wrong place.
  const std::optional<Stretch> stretch = KibSoundPack ? StretchOf(*item, failed) : fallback;
  if (!stretch) return;
  SoundSystem::PlayOneShotAtPosition(KibSoundPack ? KibSoundPack : FallbackVokSoundPack, stretch->start, stretch->end);
}

void GameScene::PlayPlupSound(float volume, float pitch) { SoundSystem::PlayOneShot(PlupSound, volume, pitch); }

void GameScene::ApplyShineMaterial(Picture& image) {
  // Takes the picture off the list before it is entered again, so that applying the shine twice
  // still leaves one entry.
  ApplyNormalMaterial(image);
  CardShineValue = 0;
  shining_.emplace_back(image);
}

void GameScene::ApplyNormalMaterial(Picture& image) {
  std::erase(shining_, &image);
  image.SetShine(0);
}

void GameScene::ShowCardRewards() { StartRoutine(ShowCardRewardsRoutine()); }

Routine GameScene::ShowCardRewardsRoutine() {
  // A bubble is a child of its card and can vanish with it during the wait, hence references that
  // are tested before each use.
  std::vector<Ref<Fade>> bubbles;
  for (const Ref<QXCard>& card : allCards.Values()) {
    if (card && card->IsInHand()) bubbles.emplace_back(ShowCardReward(*card).GetOrAdd<Fade>());
    co_await NextFrame();
  }
  co_await Seconds(kRewardHold);
  for (int step = 0; step < kRewardFadeSteps; ++step) {
    if (step > 0) co_await Seconds(kRewardFadePause);
    for (const Ref<Fade>& bubble : bubbles) {
      if (bubble) bubble->Alpha = Clamp01(bubble->Alpha - kRewardFadeStep);
    }
  }
  for (const Ref<Fade>& bubble : bubbles) {
    if (bubble) bubble->GetNode().Destroy();
    co_await NextFrame();
  }
}

Node& GameScene::ShowCardReward(QXCard& card) {
  ExceptionReporter::Info("ShowCardReward");
  Node& bubble = CardRewardIndicator.Instantiate(card.GetNode());
  bubble.SetAnchoredPosition(kRewardOffset);
  // Cancels the card's own turn, so that the number on a fanned-out card isn't tilted with it.
  bubble.SetAngle(-card.GetNode().Angle());
  // The other players' cards are drawn smaller, but their values must read as well as the own ones.
  bubble.SetScale(1 / std::max(card.GetNode().CanvasScale().x, kSmallestCardScale));
  bubble.Child(0).Get<Label>().SetText(std::to_string(GetCardPointValue(*card.CardData, TurnProgress.FlipSide)));
  return bubble;
}

void GameScene::RefreshAutoHoveringState() {
  const bool playsBots = Connection::ImMaster();
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (!seat->Holder) continue;
    // Written for each seat with a holder, not only set for bots, so the flag also clears when a
    // bot disconnects or this client is not the master.
    seat->Holder->IsAutoHovering = playsBots && seat->IsBot && seat->RealisticBot && !seat->Disconnected;
  }
}

void GameScene::OnPlayerChatMessage(const SeatPtr& from, const std::string& message) {
  const std::string lower = ToLower(message);
  // Words are found anywhere in the text, even inside longer ones, and a message holding several
  // of them counts once.
  if (std::ranges::any_of(kRudeWords, [&](std::string_view word) { return Contains(lower, word); })) {
    ++from->LastRoundPointsInTotal;
  }
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    if (seat != from && seat->Bar) seat->Bar->OnMessageFromPlayer(from, message);
  }
}

void GameScene::OnPlayerThrewTomato(const SeatPtr& from, const SeatPtr& /*to*/) {
  if (from->Bar) from->Bar->TotalRudePoints += kTomatoRudePoints;
}

SeatPtr GameScene::GetRudestPlayer() {
  const std::vector<SeatPtr> seats = Connection::PlayerSessions.Values();
  return seats.empty() ? nullptr : *std::ranges::max_element(seats, {}, &PlayerSession::LastRoundPointsInTotal);
}

}  // namespace kib
