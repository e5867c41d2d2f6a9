/*
 * Pointer events set two flags, hovered and pressed, and raise the button's events; `FakeClick`
 * drives the same flags from a routine and raises none. Each frame `Step` turns the flags into a
 * state, where pressed wins over hovered, and eases the enabled parts towards that state's values.
 */
#include "widgets/qx_button.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace kib {
namespace {

constexpr float kClickReachInPixels = 10;
constexpr float kHoverLightening = 0.1f;
constexpr Color kPressedShade{0.85f, 0.85f, 0.85f};

}  // namespace

void QXButton::FakeClick() {
  if (GetNode().IsActiveInScene()) StartRoutine(PlayFakeClick());
}

Routine QXButton::PlayFakeClick() {
  mouseOver = true;
  // The look is hovered for 0.1 seconds, pressed for 0.2 and hovered again for 0.2, because
  // `mouseOver` stays set until the end.
  co_await Seconds(0.1);
  mouseDown = true;
  co_await Seconds(0.2);
  mouseDown = false;
  co_await Seconds(0.2);
  mouseOver = false;
}

void QXButton::AnimateAround(Color normal) {
  AnimateColor = true;
  NormalColor = normal;
  // The lighter end takes its alpha from `normal`, so hovering over a translucent button does not
  // change its opacity.
  HoverColor = Lerp(normal, Color().WithAlpha(normal.a), kHoverLightening);
  ClickColor = normal * kPressedShade;
  AnimatedGraphics->SetColor(normal);
}

void QXButton::Start() {
  if (!AnimateContentElements || !AnimatedContentGraphics) return;
  for (const Node* child : AnimatedContentGraphics->GetNode().Children()) {
    if (auto* label = child->TryGet<Label>()) ElementTexts.emplace_back(label);
    if (auto* image = child->TryGet<Picture>()) ElementImages.emplace_back(image);
  }
}

void QXButton::Step() {
  if (AnimateColor) EaseColor(*AnimatedGraphics, ByState(NormalColor, HoverColor, ClickColor));
  if (AnimateContentColor) {
    EaseColor(*AnimatedContentGraphics, ByState(ContentNormalColor, ContentHoverColor, ContentClickColor));
  }
  if (AnimateContentElements) {
    const Color target = ByState(ContentElementNormalColor, ContentElementHoverColor, ContentElementClickColor);
    for (const auto& image : ElementImages) EaseColor(*image, target);
    for (const auto& label : ElementTexts) EaseColor(*label, target);
  }
  if (AnimateScale) {
    const Vec2 target = ByState(NormalScale, HoverScale, ClickScale);
    AnimatedTransform->SetScale(Approach(AnimatedTransform->Scale(), target, AnimateScaleSpeed));
  }
}

void QXButton::EaseColor(Graphic& graphic, Color target) const {
  graphic.SetColor(Approach(graphic.GetColor(), target, AnimateColorSpeed));
}

void QXButton::OnPointerEnter(const PointerEvent&) {
  OnEnter.Raise();
  mouseOver = true;
}

void QXButton::OnPointerExit(const PointerEvent&) {
  OnLeave.Raise();
  Reset();
}

void QXButton::OnPointerDown(const PointerEvent&) {
  downMousePosition = Input::PointerScreenPosition();
  // A button that was switched on or reset under a resting pointer has seen no enter.
  mouseOver = mouseDown = true;
}

void QXButton::OnPointerUp(const PointerEvent& event) {
  mouseDown = false;
  // A press that a drag takes over gets its up event while the button is still held, and must not
  // count as a click.
  const bool lostToADrag = Input::IsHeld(event.button);
  // The reach is exclusive: a pointer that ends 6 pixels across and 8 down from the press is
  // exactly 10 away, and raises no click. Leaving and coming back in between is allowed, since
  // entering sets `mouseOver` again.
  const bool stayedClose = Distance(Input::PointerScreenPosition(), downMousePosition) < kClickReachInPixels;
  if (mouseOver && stayedClose && !lostToADrag) OnClick.Raise();
}

}  // namespace kib
