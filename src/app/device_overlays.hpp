#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
struct KeyboardEntry;

/// Draws what a phone would draw over the game by itself: the on-screen keyboard, an advert and the store's review
/// prompt. Each is there for as long as the platform says so. It lasts for the whole run.
class DeviceOverlays final : public Component {
 private:
  void Step() override;

  void FollowKeyboard();
  void FollowAdvert();
  void FollowReview();

  Node& AddKeyboard(const KeyboardEntry& entry);
  Node& AddAdvert();
  Node& AddReviewPrompt();

  Ref<Node> keyboard_;
  std::weak_ptr<KeyboardEntry> entry_;
  Ref<Node> advert_;
  Ref<Picture> advertProgress_;
  Ref<Node> review_;
};

void AddDeviceOverlays();

}  // namespace kib
