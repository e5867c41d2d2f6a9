#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Button;

/// Swells the face of its node's `Button` under the pointer, presses it in, and dims it while it is not interactable.
/// The face is the child "Face", or else the node itself.
class ButtonFeedback final : public Component {
 private:
  void Animate() override;
  void OnHidden() override { Swell(1); }

  Node& Face() const;
  void Swell(float factor);

  // Looked up again only once it is gone: casting through the node's components each frame costs much where
  // many windows are open.
  Ref<const Button> button_;
  Vec2 restScale_{1, 1};
  float factor_ = 1;
  bool dimmed_ = false;
};

}  // namespace kib
