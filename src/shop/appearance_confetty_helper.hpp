#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Template;

/// Plays a winner effect, which is made for the whole screen, in miniature inside its own node.
class AppearanceConfettyHelper final : public Component {
 public:
  /// The node must have its final size.
  void Show(const Template& effect);

  Vec2 offset;
  Vec2 scale{0.4f, 0.4f};
};

}  // namespace kib
