/*
 * Runs interstitials and rewarded videos against a fake advert service, including failed loads,
 * early closing and a missing service. Each test sets up its own start, then asks for an advert
 * and reads the outcome from what is showing or from the message box. The wait for a video has to
 * end in the quick match, whatever became of the video.
 */
#include "engine/scene/time.hpp"
#include "menu/adverts/ad_blocked_canvas.hpp"
#include "menu/adverts/my_mobile_ads.hpp"
#include "menu/adverts/rewarded_video_wait_box.hpp"
#include "services/resource_cache.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

class Adverts : public MenuController {
 protected:
  // Does nothing, so that a test can prepare errors of the service before it calls Start.
  void SetUp() override {}

  void Start(bool firstRun) {
    // Must be stored before the menu starts, since a first run shows no interstitials.
    if (!firstRun) Settings().SetInt("MAFirstRun", 0);
    StartAtMenu(*this);
    Connection::AdsEnabled = true;
    Run(0.5);
  }

  // Moves the last showing into the past instead of waiting. Each call itself takes 0.7 seconds of
  // running and closes what it showed.
  bool ShowsInterstitialAfter(float secondsSinceLast) {
    MyMobileAds::LastShowTime = Time::Now() - secondsSinceLast;
    MyMobileAds::ShowInterstitialAd(false);
    Run(0.2);
    const bool shown = platform.adverts->Showing();
    platform.adverts->Close();
    Run(0.5);
    return shown;
  }

  void RequestVideo() {
    Connection::RequestRewardedVideoAd(RewardedVideoWaitBox::kQuickMatch);
    Run(0.5);
  }

  /// The box that ends the video; the quick match starts whatever it says.
  std::string Outcome() {
    RunUntil([] { return MessageBox::Exists(); });
    // Exactly one request, so the match is neither forgotten nor asked for twice.
    EXPECT_EQ(Sent("JoinMatchmaking").size(), 1u);
    EXPECT_FALSE(RewardedVideoWaitBox::last_);
    return TakeBox();
  }
};

TEST_F(Adverts, InterstitialsSkipTheFirstChanceAndKeepAMinuteApart) {
  Start(false);
  EXPECT_FALSE(ShowsInterstitialAfter(61));
  // The skipped chance sets the last showing to 20 seconds ago, and the 0.7 seconds that the
  // helper runs come on top.
  EXPECT_NEAR(Time::Now() - MyMobileAds::LastShowTime, 20.7, 0.1);
  EXPECT_FALSE(ShowsInterstitialAfter(59));
  EXPECT_TRUE(ShowsInterstitialAfter(61));
  EXPECT_TRUE(ShowsInterstitialAfter(61));
  Connection::AdsEnabled = false;
  EXPECT_FALSE(ShowsInterstitialAfter(61));
}

TEST_F(Adverts, AFailedInterstitialIsNoChanceAndIsLoadedAgain) {
  platform.fakeAdverts.interstitialLoadError = "No fill";
  Start(false);
  EXPECT_FALSE(ShowsInterstitialAfter(61));
  // A failed load does not use up the chance that is skipped.
  EXPECT_EQ(MyMobileAds::AdsShownCount, 0);
  platform.fakeAdverts.interstitialLoadError.reset();
  RunUntil([] { return MyMobileAds::lastAd && MyMobileAds::lastAd->IsLoaded(); }, 4);
}

TEST_F(Adverts, ASecondAdvertsObjectLeavesTheFirstInChargeButRestartsTheSpacing) {
  Start(false);
  const Ref first = MyMobileAds::o;
  // Any value other than the one expected at the end would do; it shows that the second object
  // resets the time.
  MyMobileAds::LastShowTime = 7;
  const Ref second = Stage::Root().AddChild().Add<MyMobileAds>();
  RunFrames(2);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first && MyMobileAds::o == first);
  EXPECT_EQ(MyMobileAds::LastShowTime, -30);
}

TEST_F(Adverts, TheFirstRunHasVideosButNoInterstitials) {
  Start(true);
  // Puts the skipped first chance out of the way, so that the refusal comes from the first run
  // alone.
  MyMobileAds::AdsShownCount = 1;
  EXPECT_FALSE(ShowsInterstitialAfter(61));
  RequestVideo();
  platform.adverts->Showing()->Paid.Raise();
  EXPECT_EQ(Outcome(), Text("RW_THANKS_FOR_WATCHING")) << "An early payment must not end the wait";
}

TEST_F(Adverts, AVideoClosedEarlyIsAnError) {
  Start(true);
  RequestVideo();
  platform.adverts->Close();
  EXPECT_EQ(Outcome(), Text("RW_ERROR_GETTING"));
}

TEST_F(Adverts, AReadyInterstitialStandsInForAVideoThatFailsToLoad) {
  Start(true);
  // Only the video fails; the interstitial still loads and takes its place.
  platform.fakeAdverts.rewardedLoadError = "No fill";
  RequestVideo();
  EXPECT_EQ(Outcome(), Text("RW_THANKS_FOR_WATCHING"));
}

TEST_F(Adverts, WithoutTheServiceAVideoFails) {
  Start(true);
  MyMobileAds::o->GetNode().Destroy();
  // Lets the destroyed node go before the video is asked for.
  RunFrames(1);
  RequestVideo();
  EXPECT_EQ(Outcome(), Text("RW_ERROR_GETTING"));
}

TEST_F(Adverts, ACancelledWaitStillStartsTheQuickMatch) {
  Start(true);
  Connection::RequestRewardedVideoAd(RewardedVideoWaitBox::kQuickMatch);
  // Two frames bring up the waiting box. After the half second of RequestVideo the video would
  // already be showing.
  RunFrames(2);
  Press("Cancel");
  RunUntil([this] { return !Sent("JoinMatchmaking").empty(); });
  EXPECT_FALSE(MessageBox::Exists());
}

TEST_F(Adverts, TheBlockerNoticeHoldsThePlayerUntilItsBarIsEmpty) {
  Start(true);
  int closings = 0;
  ResourceCache::Create<AdBlockedCanvas>("AdBlockedCanvas", MainCanvas()).AfterCloseAction = [&] { ++closings; };
  RunFrames(2);
  // Neither the button nor Escape may close the notice yet; the single closing counted at the end
  // proves that this press had no effect.
  Press("Okay");
  PressKey(Key::Escape);
  EXPECT_FALSE(MessageBox::Exists());
  EXPECT_TRUE(AdBlockedCanvas::NeedBlock());
  Run(5);
  Press("Okay");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(AdBlockedCanvas::NeedBlock());
}

}  // namespace
}  // namespace kib
