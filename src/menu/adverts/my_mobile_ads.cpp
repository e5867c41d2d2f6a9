/*
 * Keeps one interstitial loaded on Android and runs rewarded videos as routines of the surviving
 * object `o`. `Start` initializes the service, whose answer sets `Initialized` and loads the first
 * interstitial; closing it loads the next, and a failure leads to a retry. `ShowInterstitialAd`
 * decides by play time whether a call may show anything. A rewarded video reports into a shared
 * record, which its routine polls frame by frame until it can pay or fail.
 */
#include "menu/adverts/my_mobile_ads.hpp"

#include "base/log.hpp"
#include "engine/scene/time.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"

namespace kib {
namespace {

constexpr char kInterstitialUnit[] = "kib-interstitial";
constexpr char kRewardedUnit[] = "kib-rewarded";
constexpr char kFirstRunKey[] = "MAFirstRun";

constexpr float kSpacingSeconds = 60;
/// Lets the first chance come half a minute into the run.
constexpr float kNeverShown = -30;
constexpr float kFirstChanceDelay = 40;
constexpr float kRetrySeconds = 3;
constexpr int kFramesBeforeShowing = 4;
constexpr float kOpeningSeconds = 1;
constexpr float kLoadTimeout = 5;
constexpr float kShowTimeout = 40;

/// What the service has reported of one rewarded video.
struct RewardRequest {
  enum class State { Loading, Loaded, FailedToLoad, Opening, FailedToShow, Paid, Earned, Closed };

  /// The service may report its payment ahead of the player's reward.
  bool IsPlaying() const { return !rewardEarned && (rewardAdState == State::Opening || rewardAdState == State::Paid); }

  State rewardAdState = State::Loading;
  // Both flags stay set once raised, so a later `Closed` in `rewardAdState` doesn't hide how the
  // video ended.
  bool rewardFailed = false;
  bool rewardEarned = false;
};

using State = RewardRequest::State;

AdvertService& Adverts() { return *Platform::Current().adverts; }

bool IsInterstitialReady() { return MyMobileAds::lastAd && MyMobileAds::lastAd->IsLoaded(); }

void RetryInterstitial(const std::string& error) {
  MyMobileAds::AddLog(error);
  // Cleared before the pause, so `IsInterstitialReady` answers false and nothing shows the failed
  // advert until the next load.
  if (MyMobileAds::lastAd) std::exchange(MyMobileAds::lastAd, nullptr)->Destroy();
  if (MyMobileAds::o) MyMobileAds::o->After(kRetrySeconds, MyMobileAds::LoadInterstitialAd);
}

Routine ShowInterestrialDelayed() {
  MyMobileAds::IsAdOpened = true;
  for (int frame = 0; frame < kFramesBeforeShowing; ++frame) co_await EndOfFrame();
  // Checked again, since a failure during the four frames may have cleared it.
  if (MyMobileAds::lastAd) MyMobileAds::lastAd->Show();
  co_await Seconds(kOpeningSeconds);
  MyMobileAds::IsAdOpened = false;
}

/// The listeners share the record, since a video can outlast the routine that waits for it.
std::shared_ptr<RewardRequest> Follow(Advert& video) {
  const auto request = std::make_shared<RewardRequest>();
  const auto enter = [request](State state) {
    return [request, state](const auto&... error) {
      (MyMobileAds::AddLog(error), ...);
      request->rewardAdState = state;
      request->rewardFailed |= state == State::FailedToLoad || state == State::FailedToShow;
      request->rewardEarned |= state == State::Earned;
    };
  };
  video.Loaded.Add(enter(State::Loaded));
  video.FailedToLoad.Add(enter(State::FailedToLoad));
  video.Opening.Add(enter(State::Opening));
  video.FailedToShow.Add(enter(State::FailedToShow));
  video.Paid.Add(enter(State::Paid));
  video.UserEarnedReward.Add(enter(State::Earned));
  video.Closed.Add(enter(State::Closed));
  return request;
}

Routine PlayRewardedVideo(Action theReward, Action failedEvent) {
  const auto video = Adverts().Create(AdvertKind::Rewarded, kRewardedUnit);
  const auto request = Follow(*video);
  video->Load();
  for (float waited = 0; request->rewardAdState == State::Loading && waited <= kLoadTimeout; waited += Time::Delta()) {
    co_await NextFrame();
  }

  if (request->rewardAdState == State::Loaded) {
    // Set by hand, since `IsPlaying` is false in the state `Loaded` and the wait would end before
    // the service reports the opening.
    request->rewardAdState = State::Opening;
    video->Show();
    for (float waited = 0; request->IsPlaying() && waited <= kShowTimeout; waited += Time::Delta()) {
      co_await NextFrame();
    }
  } else if (request->rewardFailed && IsInterstitialReady()) {
    // Lifts the spacing for the interstitial that stands in for the failed video, once play time
    // has reached 30 seconds. A load that merely times out leaves `rewardFailed` false and goes to
    // `failedEvent`.
    MyMobileAds::LastShowTime = kNeverShown;
    request->rewardEarned = true;
    MyMobileAds::ShowInterstitialAd(true);
  }
  (request->rewardEarned ? theReward : failedEvent)();
}

}  // namespace

void MyMobileAds::Start() {
  // Every menu load gives the next interstitial chance a fresh start, even where this object is a spare.
  LastShowTime = kNeverShown;
  if (!RunsOn(PlatformKind::Android) || o || Initialized) return GetNode().Destroy();
  o = this;
  GetNode().KeepAcrossScenes();
  // A missing key reads as 1, so it counts as the first run.
  if (Settings().GetInt(kFirstRunKey, 1) == 1) {
    Disabled = true;
    Settings().SetInt(kFirstRunKey, 0);
  }
  Log::Debug("Initializing Mobile Ads.");
  Adverts().Initialize([] {
    // Comes first, as `LoadInterstitialAd` returns at once while this is false.
    Initialized = true;
    LoadInterstitialAd();
  });
}

void MyMobileAds::LoadInterstitialAd() {
  if (!Initialized) return;
  if (lastAd) lastAd->Destroy();
  lastAd = Adverts().Create(AdvertKind::Interstitial, kInterstitialUnit);
  lastAd->Closed.Add(LoadInterstitialAd);
  lastAd->FailedToLoad.Add(RetryInterstitial);
  lastAd->FailedToShow.Add(RetryInterstitial);
  lastAd->Load();
}

void MyMobileAds::ShowInterstitialAd(bool /*forceShow*/) {
  if (Disabled || !Connection::AdsEnabled || !Initialized || !o) return;
  const float now = Time::Now();
  if (now - LastShowTime < kSpacingSeconds || !IsInterstitialReady()) return;
  // The first call to get this far shows nothing: at 100 seconds it sets `LastShowTime` to 80, so
  // the next may show at 140. Calls refused above don't use this chance up.
  if (AdsShownCount++ == 0) {
    LastShowTime = now - (kSpacingSeconds - kFirstChanceDelay);
    return;
  }
  LastShowTime = now;
  o->StartRoutine(ShowInterestrialDelayed());
}

void MyMobileAds::ShowRewardedAd(Action theReward, Action failedEvent) {
  // Without `o` nothing can run the routine, so the failure is reported before this call returns.
  if (!o) return failedEvent();
  o->StartRoutine(PlayRewardedVideo(std::move(theReward), std::move(failedEvent)));
}

}  // namespace kib
