#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class QXButton;
class ScrollBar;
class ScrollView;

/// The quick chat: phrases that are sent with one tap, and the way to the typed chat. Its template, "FastChat", carries
/// the phrases of the table.
class Playerbarchat final : public Component {
 public:
  /// The scale that the window's first child grows to.
  static constexpr float kShownScale = 1.5f;

  void AddChat(const std::string& chatText);
  void SayMessage(const std::string& message);
  void CustomMessageClicked();
  void ShowWindow();
  void HideWindow();

  /// The opener may replace them before the window starts.
  std::vector<std::string> ChatMessages;
  Template ChatRow;
  Ref<ScrollView> ScrollRect;
  Ref<ScrollBar> ScrollingBar;
  /// Otherwise a hidden window is only deactivated.
  bool Destroyable = true;
  Ref<QXButton> CustomMessageButton;

 private:
  void Start() override;
  void Step() override;

  void LoadRows();
  void DimCustomButton();
  void Pose(float scale, float alpha);
  Routine Grow();
  Routine Shrink();

  bool loaded = false;
  /// Present from a press until its release.
  std::optional<float> scrollStart;
  bool hiding_ = false;
  RoutineHandle anim;
};

}  // namespace kib
