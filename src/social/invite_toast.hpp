#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class Label;

/// An invitation into a friend's lobby. It slides to the top of any scene, and goes by itself when it is not answered.
class InviteToast final : public Component {
 public:
  /// Shows nothing while every place on the screen holds a toast.
  static void Show(const std::string& directCode, const std::string& playerName);

  InviteToast() { ++existing_; }
  ~InviteToast() override { --existing_; }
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

  /// Toasts shown or hiding, in every scene.
  static inline int existing_ = 0;
};

}  // namespace kib
