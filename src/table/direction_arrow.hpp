#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

/// The turning ring of arrows that shows the direction of play.
class DirectionArrow final : public Component {
 public:
  static void DestroyAll();

  /// Direction 0 is clockwise. An arrow that is not `forever` fades out and destroys itself.
  void StartAnim(int dir, bool forever);
  void SetColor(std::string_view color);

  bool IsForever = false;

 private:
  void Step() override;
  Routine ShowRoutine();
};

}  // namespace kib
