#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class Label;

/// An invitation into a friend's lobby. It slides to the top of any scene, and goes by itself when it is not answered.
class InviteToast final : public Component {
 public:
  /// Takes the first place from the top that no toast holds; shows nothing while every place on the screen is held.
  static void Show(const std::string& directCode, const std::string& playerName);

  InviteToast() = default;
  ~InviteToast() override;
  InviteToast(const InviteToast&) = delete;
  InviteToast& operator=(const InviteToast&) = delete;

  void AcceptClicked();
  void DeclineClicked();
  void Hide();

  /// The toasts shown in this run.
  static inline int InviteCount = 0;

  std::string DirectCode;
  Ref<Label> DescriptionText;
  ClipPtr InviteSound;
  float ShowSpeed = 10;
  float AlphaSpeed = 2;

 private:
  void Step() override;

  /// Where the movement and the fade are heading.
  Vec2 anchoredPosition;
  float actualAlpha = 1;
  float elapsedTime = 0;

  /// From the top; a toast holds it from when it is shown until it is destroyed. None for one that Show did not make.
  int place_ = -1;
  /// One bit for each place that a toast holds, in every scene.
  static inline unsigned heldPlaces_ = 0;
};

}  // namespace kib
