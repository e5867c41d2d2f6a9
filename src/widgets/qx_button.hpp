#pragma once

#include <vector>

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// A button that eases its colours and its scale towards those of its state: normal, hovered or pressed. Disabling it
/// freezes the look. Views make one with `kit::AnimatedButton`.
class QXButton final : public Component {
 public:
  /// Plays the look of a click without raising anything.
  void FakeClick();
  void Reset() { mouseOver = mouseDown = false; }
  /// Gives the main graphic this colour and animates it: lighter under the pointer, darker when pressed.
  void AnimateAround(Color normal);

  Event<> OnClick;
  Event<> OnEnter;
  Event<> OnLeave;

  bool AnimateColor = false;
  Ref<Picture> AnimatedGraphics;
  Color NormalColor, HoverColor, ClickColor;
  float AnimateColorSpeed = 14;

  bool AnimateContentColor = false;
  Ref<Picture> AnimatedContentGraphics;
  Color ContentNormalColor, ContentHoverColor, ContentClickColor;

  /// At the start, the direct children of the content graphic join the two lists.
  bool AnimateContentElements = false;
  std::vector<Ref<Label>> ElementTexts;
  std::vector<Ref<Picture>> ElementImages;
  Color ContentElementNormalColor, ContentElementHoverColor, ContentElementClickColor;

  bool AnimateScale = false;
  Ref<Node> AnimatedTransform;
  Vec2 NormalScale{1, 1};
  Vec2 HoverScale{1.03f, 1.03f};
  Vec2 ClickScale{0.95f, 0.95f};
  float AnimateScaleSpeed = 18;

  bool mouseOver = false;
  bool mouseDown = false;

 private:
  void Start() override;
  void Step() override;
  void OnHidden() override { Reset(); }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Routine PlayFakeClick();
  void EaseColor(Graphic& graphic, Color target) const;

  template <class T>
  T ByState(T normal, T hover, T pressed) const {
    if (mouseDown) return pressed;
    return mouseOver ? hover : normal;
  }

  Vec2 downMousePosition;
};

}  // namespace kib
