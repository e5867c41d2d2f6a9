#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// A tool that logs, when it starts, every picture and label of the scene and of the templates that is shaded
/// otherwise than `ExMaterial`.
class SHaderFixerTool final : public Component {
 public:
  /// Labels are always plain.
  enum class Shading { Plain, Gradient, Blurred };

  Shading ExMaterial = Shading::Plain;

 private:
  void Start() override;
  void Inspect(const Node& node) const;
};

}  // namespace kib
