#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Fade;

/// A small mark of the direction of play that pops in, turns and pops out. The first child of its first child turns.
class DirIndicator final : public Component {
 public:
  void ShowDirection(int direction);

 private:
  void Start() override;
  void Step() override;
  Routine ShowRoutine(int direction);
  Routine Pop(float goal);

  Ref<Node> rect;
  Ref<Node> arrowRect;
  Ref<Fade> group;
  /// In degrees a frame.
  float speed = -150;
};

}  // namespace kib
