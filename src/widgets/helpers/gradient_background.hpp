#pragma once

#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// Fades the gradient of a picture into another over five seconds.
class GradientBackground final : public Component {
 public:
  void LerpTo(const Gradient& newGradient);
  /// An index outside `GradientSkins` throws, and a running fade goes on.
  void LerpTo(int skin);

  Ref<Picture> RendererGradient;
  Gradient actualGradient;
  std::vector<Gradient> GradientSkins;

 private:
  Routine FadeTo(Gradient target);

  RoutineHandle fade_;
};

}  // namespace kib
