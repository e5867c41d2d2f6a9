/*
 * Answers a request for a rewarded video with a waiting box and turns the video's outcome into a
 * message. `RequestRewardedVideoAd` creates the box and starts the video, `RewardedCallback` finds
 * the box through `last_`, and `Finish` swaps it for a message box. A box cancelled in the
 * meantime leaves `last_` empty, which the callback accepts.
 */
#include "menu/adverts/rewarded_video_wait_box.hpp"

#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "menu/adverts/my_mobile_ads.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr float kSpinDegreesPerSecond = 20;
constexpr float kErrorDelaySeconds = 1;

}  // namespace

void RewardedVideoWaitBox::DestroyBox() {
  // A box that is no longer the latest must not clear the reference to its successor.
  if (last_ == this) last_ = nullptr;
  GetNode().Destroy();
}

void RewardedVideoWaitBox::OnSuccess() { Finish("TITLE_VIDEO_AD", "RW_THANKS_FOR_WATCHING"); }

void RewardedVideoWaitBox::OnErrorDelayed() {
  Extensions::RunWithDelay(*this, kErrorDelaySeconds, Bind(*this, &RewardedVideoWaitBox::OnError));
}

void RewardedVideoWaitBox::OnError() { Finish("TITLE_ERROR", "RW_ERROR_GETTING"); }

void RewardedVideoWaitBox::Step() { spinObject->SetAngle(spinObject->Angle() + kSpinDegreesPerSecond * Time::Delta()); }

void RewardedVideoWaitBox::Finish(std::string_view captionKey, std::string_view messageKey) {
  MessageBox::Show(Translator::Get(captionKey), Translator::Get(messageKey), Translator::Get("BTN_WHATEVER"));
  DestroyBox();
}

void Connection::RequestRewardedVideoAd(int rewardType) {
  RewardedVideoWaitBox::last_ =
      ResourceCache::Create<RewardedVideoWaitBox>("RewardedVideoWaitBox", Stage::Get("Canvas"));
  // Stands before the call below, which can report a failure at once and then reads this type and
  // `last_`.
  RewardedVideoWaitBox::RewardType = rewardType;
  MyMobileAds::ShowRewardedAd([] { RewardedCallback("1"); }, [] { RewardedCallback("0"); });
}

void Connection::RewardedCallback(const std::string& state) {
  // Comes before the search for the box, so it also happens after the box was cancelled.
  if (RewardedVideoWaitBox::RewardType == RewardedVideoWaitBox::kQuickMatch && VokGame::instance) {
    VokGame::instance->StartMatchmaking();
  }
  Log::Debug("{}", state);
  const Ref<RewardedVideoWaitBox> box = RewardedVideoWaitBox::last_;
  if (!box) return Log::Debug("Rewarded Panel NULL");
  if (state == "1") {
    box->OnSuccess();
  } else {
    box->OnErrorDelayed();
  }
}

}  // namespace kib
