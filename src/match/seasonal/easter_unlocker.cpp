/*
 * Plays the egg sequence from the session's stats: it picks the picture and the goal, counts each
 * bonus into the fill, shows the reward if a card was won, then fades out and calls the finish
 * callback. One main routine awaits the smaller ones in turn, so their waits add up. The animation
 * clips call back into the component to repeat the swing and to play the reward sounds. The
 * looping sound source is made in Start and has to exist before the first bonus is counted.
 */
#include "match/seasonal/easter_unlocker.hpp"

#include <array>
#include <stdexcept>

#include "base/log.hpp"
#include "base/math.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/winners_scene.hpp"
#include "platform/platform.hpp"
#include "services/sound_system.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr char kScoreBeforeKey[] = "HatchScoreBefore";
constexpr char kScoreNowKey[] = "HatchScoreNow";
constexpr char kIndexKey[] = "HatchingIndex";
constexpr char kWonCardKey[] = "WonCard";

constexpr int kFirstGoal = 800;
constexpr int kGoalGrowth = 100;
/// The goal ends the counting, so it must not be out of reach.
constexpr int kHighestGoalIndex = 20;
constexpr int kLargeGain = 200;
constexpr int kLargeStep = 3;

constexpr float kOpeningSeconds = 0.25f;
constexpr float kPauseSeconds = 1;
constexpr float kStepSeconds = 0.01f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kRewardSeconds = 5.5f;
constexpr float kFadeSeconds = 0.5f;

constexpr float kPointVolume = 0.75f;
constexpr float kPlaceVolume = 0.4f;
constexpr std::size_t kTimesOfASound = 4;

// Every other key counts as a bonus, so a new entry in the stats that is not one has to be
// excluded here.
bool IsBonus(std::string_view key) {
  return key != kScoreBeforeKey && key != kScoreNowKey && key != kIndexKey && !key.starts_with("Won");
}

}  // namespace

void EasterUnlocker::StartHatching(Action onFinish) {
  OnSummaryFinish = std::move(onFinish);
  stats_ = WinnersScene::SessionStats;
  StartRoutine(Hatch());
}

void EasterUnlocker::OnHatchingLoop() {
  // The swing clip calls this at its end. Once isHatching is false the current swing runs out and
  // is not started again.
  if (isHatching) HatchingAnimator->Restart(kHatchingClip);
}

void EasterUnlocker::OnRewardFinished() { SoundSystem::PlayOneShot(Random::Shared().Pick(PlaceSounds), kPlaceVolume); }

void EasterUnlocker::Start() {
  UnlockedCardText->SetText(Translator::Get("HALL_UNLOCKED_NEW_SKIN"));
  FillImage->SetFillAmount(Settings().GetFloat("LastSeenHatching"));
  TextureDownloader::GetRemoteAudio(*this, "VokSounds/VokSoundsPack.mp3",
                                    WhileAlive([this](const ClipPtr& clip) { KibSoundPack = clip; }));
  PointSource = Platform::Current().audio->CreateSource();
  PointSource->SetVolume(0);
  PointSource->Play(SoundSystem::BuiltIn("hatch_loop"), {.loop = true});
}

// A missing or unreadable value counts as 0.
int EasterUnlocker::Stat(std::string_view key) const { return TryParseInt(stats_.GetOr(key)).value_or(0); }

void EasterUnlocker::ShowPicture(int index) {
  // An index outside the list hides both images, and the counting goes on without them.
  const bool exists = index >= 0 && index < std::ssize(HatchingSprites);
  for (const Ref<Picture>& image : {EmptyImage, FillImage}) {
    image->SetEnabled(exists);
    if (!exists) continue;
    image->SetSprite(HatchingSprites[index]);
    image->SetNativeSize();
  }
}

void EasterUnlocker::ShowPoints() { FillImage->SetFillAmount(static_cast<float>(points_) / static_cast<float>(goal_)); }

void EasterUnlocker::SetHatching(bool hatching) {
  // The flag has to change first, because OnHatchingLoop reads it to decide whether to start the
  // swing.
  isHatching = hatching;
  OnHatchingLoop();
  PointSource->SetVolume(hatching ? SoundSystem::SoundVolume * kPointVolume : 0);
}

Routine EasterUnlocker::Hatch() {
  ShowPicture(Stat(kIndexKey));
  // Index 2 gives 800 + 100 * 2 = 1000. The clamp keeps the goal between 800 and 2800, so
  // ShowPoints never divides by zero here.
  goal_ = kFirstGoal + kGoalGrowth * std::clamp(Stat(kIndexKey), 0, kHighestGoalIndex);
  co_await EndOfFrame();
  points_ = std::max(Stat(kScoreBeforeKey), 0);
  ShowPoints();
  co_await Seconds(kOpeningSeconds);

  // A change of 150 points is counted one by one, and one of 200 or more in threes. The
  // subtraction is done in 64 bits so that extreme scores cannot overflow.
  const int step = std::abs(std::int64_t{Stat(kScoreNowKey)} - points_) < kLargeGain ? 1 : kLargeStep;
  for (const std::string& key : stats_.Keys()) {
    if (points_ >= goal_) break;
    if (IsBonus(key) && Stat(key) != 0) co_await CountBonus(key, step);
  }

  // The reward depends on the won card alone, not on whether the counting reached the goal.
  if (stats_.Contains(kWonCardKey)) {
    co_await ShowReward();
    MainAnimator->Play(kFadeOutLeftClip);
  } else {
    co_await Seconds(kPauseSeconds);
    MainAnimator->Play(kFadeOutClip);
  }
  co_await Seconds(kFadeSeconds);
  if (OnSummaryFinish) OnSummaryFinish();
}

// The key is taken by value, so the coroutine owns it across its suspensions.
Routine EasterUnlocker::CountBonus(std::string key, int step) {
  co_await Seconds(kPauseSeconds);
  SetHatching(true);
  BonusInfoText->SetText(fmt::format("{} <b>+{}</b>", Translator::Get(key), stats_.At(key)));
  // The last step is not shortened: a bonus of 10 in steps of 3 takes four ticks and adds 12
  // points.
  for (int left = Stat(key); left > 0; left -= step) {
    points_ += step;
    ShowPoints();
    // Leaves only the loop, so that the swing and the sound are still switched off below.
    if (points_ >= goal_) break;
    co_await Seconds(kStepSeconds);
  }
  SetHatching(false);
}

Routine EasterUnlocker::ShowReward() {
  FillImage->SetFillAmount(1);
  co_await EndOfFrame();
  co_await EndOfFrame();
  HatchingAnimator->Restart(kBonusesClip);
  BonusInfoText->SetText(Translator::Get("APPR_ITEM_NAME_BADGE") + " & " + Translator::Get("APPR_ITEM_NAME_SOUND"));
  // A sound that cannot be played must not end the routine, or the card would not appear and the
  // finish callback would not run.
  try {
    PlayWonSound(Stat("WonSound"));
  } catch (const std::exception& error) {
    Log::Debug("The won sound cannot be played: {}", error.what());
  }
  UnlockedCardSprite->SetSprite(TextureDownloader::CardBack(Stat(kWonCardKey)));
  co_await Seconds(kBurstSeconds);
  MainAnimator->Restart(kMoveLeftClip);
  co_await Seconds(kRewardSeconds);
}

void EasterUnlocker::PlayWonSound(int index) const {
  if (!KibSoundPack) throw std::runtime_error("the sound pack is missing");
  std::array<float, kTimesOfASound> times{0, 1};
  if (const ShopItem* item = Props::GetShopItem(ShopCategory::kSounds, index)) {
    const std::vector<std::string> parts = Split(item->Data, ';');
    // The item's data needs at least four parts. With fewer, at throws, and ShowReward catches it.
    for (std::size_t part = 0; part < times.size(); ++part) times[part] = ParseFloat(parts.at(part));
  }
  SoundSystem::PlayOneShotAtPosition(KibSoundPack, times[0], times[1]);
}

}  // namespace kib
