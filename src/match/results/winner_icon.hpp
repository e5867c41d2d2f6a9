#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// A winner's badge in front of slowly turning rays.
class WinnerIcon final : public Component {
 public:
  void ShowIcon();
  void HideIcon();

  Ref<Node> raysTransform;
  Ref<Node> thisTransform;

 private:
  void Step() override;

  RoutineHandle currentAnimation;
};

}  // namespace kib
