#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/layering.hpp"

namespace kib {

/// A compact panel of four avatars to switch hands with, over a time bar. It only shows; it sends nothing.
class SwitchWith final : public Component {
 public:
  static constexpr int kAvatars = 4;
  static constexpr Vec2 kFullBar{403, 34.3f};

  void Prepare();
  void PrepareAvatar(int index, int avatarid, const std::string& nickname, bool enabled);
  /// Shows the name of an enabled avatar.
  void PointerEnter(int playerid);
  void PointerExit(int playerid);
  void Show();
  /// Ends by destroying the panel.
  void Hide() { RestartRoutine(toggling_, ToggleWindow(false)); }

  Ref<Fade> canvasGroup;
  Ref<Node> rectTransform;
  std::vector<Ref<Node>> AvatarItems;
  std::array<bool, kAvatars> avatarsEnabled{};
  Ref<Node> fillValue;
  /// As the width of the time bar.
  float timeRemaining = kFullBar.x;

 private:
  void Step() override;
  Routine ToggleWindow(bool show);
  Node& NameTag(int index) const { return AvatarItems.at(index)->Child(0); }

  RoutineHandle toggling_;
};

}  // namespace kib
