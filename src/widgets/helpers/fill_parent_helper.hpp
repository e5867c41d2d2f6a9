#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Keeps its node as wide or as high as the parent, less a margin and within bounds.
class FillParentHelper final : public Component {
 public:
  bool AffectWidth = false;
  bool AffectHeight = false;
  Vec2 ReduceSize;
  /// Wins over the maximum, where 0 stands for none.
  Vec2 MinSize;
  Vec2 MaxSize;

 private:
  void Start() override;
  void Step() override;

  Ref<Node> MyRect;
  Ref<Node> ParentRect;
};

}  // namespace kib
