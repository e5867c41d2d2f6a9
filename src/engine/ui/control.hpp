#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Something the player operates. It needs a graphic that takes hits on its node or below it. A press selects it.
class Control : public Component {
 public:
  /// A control that is not interactable still catches presses, but does nothing with them.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  bool IsSelected() const;

 protected:
  bool Accepts(const PointerEvent& event) const { return interactable_ && event.IsPrimary(); }
  virtual void OnPressed(const PointerEvent&) {}

  void OnHidden() override { hovered_ = pressed_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

/// A point of the canvas in the node's own space.
Vec2 ToLocal(const Node& node, Vec2 canvasPoint);

}  // namespace kib
