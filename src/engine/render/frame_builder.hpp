#pragma once

#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"

namespace kib {

class Stage;

/// Lists what a stage shows. It needs no window.
class FrameBuilder {
 public:
  /// The list is good until the next call. Each carries only the pixels that earlier ones did not.
  const DrawList& Build(Stage& stage, Vec2 viewSize);
  /// The list that the last call built.
  const DrawList& Built() const { return list_; }

 private:
  Atlas atlas_;
  DrawList list_;
};

}  // namespace kib
