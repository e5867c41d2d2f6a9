/*
 * Keeps a control's pressed state in step with its interactability, and leaves the selection to
 * Input.
 */
#include "engine/ui/control.hpp"

#include "engine/scene/input.hpp"

namespace kib {

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (interactable) return;
  pressed_ = false;
  if (IsSelected()) Input::Select(nullptr);
}

bool Control::IsSelected() const { return Input::Selected() == this; }

void Control::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  pressed_ = true;
  // Selecting comes before OnPressed, so an override runs after the selection was requested.
  Input::Select(this);
  OnPressed(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
  if (event.IsPrimary()) pressed_ = false;
}

Vec2 ToLocal(const Node& node, Vec2 canvasPoint) { return node.ToCanvas().Inverse().Apply(canvasPoint); }

}  // namespace kib
