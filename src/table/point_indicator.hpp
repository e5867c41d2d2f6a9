#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Fade;

/// A mark that fades out and removes itself, long after it was shown.
class PointIndicator final : public Component {
 private:
  void Start() override;
  void Step() override;

  Ref<Fade> group;
  bool disappear = false;
};

}  // namespace kib
