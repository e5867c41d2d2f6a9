/*
 * Compares, at each step, what the platform shows with the nodes held here, and adds or destroys
 * nodes to match. No Ref is reset by hand: the code relies on one testing false after its node is
 * destroyed.
 */
#include "app/device_overlays.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "platform/platform.hpp"
#include "theme/layers.hpp"

namespace kib {

void DeviceOverlays::Step() {
  FollowAdvert();
  FollowReview();
  FollowKeyboard();
}

void DeviceOverlays::FollowKeyboard() {
  TouchKeyboard& keyboard = Platform::Current().keyboard;
  if (keyboard_ && Input::WasPressed(Key::Escape)) keyboard.Cancel();

  const std::shared_ptr<KeyboardEntry> entry = keyboard.Visible();
  // An absent entry must not return here: the weak pointer may have expired too, and null equal to
  // null would leave the old keyboard standing.
  if (entry && entry == entry_.lock()) return;
  if (keyboard_) keyboard_->Destroy();
  if (entry) keyboard_ = AddKeyboard(*entry);
  entry_ = entry;
}

void DeviceOverlays::FollowAdvert() {
  const Advert* advert = Platform::Current().adverts->Showing();
  if (!advert) {
    if (advert_) advert_->Destroy();
    return;
  }
  if (!advert_) advert_ = AddAdvert();
  // With a quarter of the time left, the bar stands at 1 - 0.25 = 0.75.
  advertProgress_->SetFillAmount(static_cast<float>(1 - advert->SecondsLeft() / AdvertService::kShowSeconds));
}

void DeviceOverlays::FollowReview() {
  const bool showing = Platform::Current().review->IsShowing();
  if (showing && !review_) review_ = AddReviewPrompt();
  if (!showing && review_) review_->Destroy();
}

void AddDeviceOverlays() {
  Node& canvas = Stage::AddCanvas("Device", Layer::Device);
  canvas.Add<DeviceOverlays>();
  canvas.KeepAcrossScenes();
}

}  // namespace kib
