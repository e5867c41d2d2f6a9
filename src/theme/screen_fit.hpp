#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Owns the scale of a panel: as much of an enlargement as the screen has room for, times an animation's zoom.
class ScreenFit final : public Component {
 public:
  void SetEnlargement(float factor);
  void SetZoom(float zoom);

 private:
  void Arrange() override;

  float enlargement_ = 1;
  float fitted_ = 1;
  float zoom_ = 1;
};

}  // namespace kib
