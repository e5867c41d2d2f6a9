#include "engine/render/frame_builder.hpp"

#include "base/guard.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

const DrawList& FrameBuilder::Build(Stage& stage, Vec2 viewSize) {
  list_.batches.clear();
  atlas_.BeginFrame(viewSize.y);
  Painter painter(list_, atlas_, viewSize, viewSize.y / kReferenceCanvasSize.y, stage.Background.WithAlpha(1));
  for (const PlacedGraphic& placed : Stage::Graphics()) {
    if (placed.alpha <= 0) continue;
    painter.Begin(placed.toCanvas, placed.alpha, placed.clip);
    Guard([&] { placed.graphic->Paint(painter); });
  }
  list_.background = Pixel::From(painter.Background());
  atlas_.EndFrame(list_);
  return list_;
}

}  // namespace kib
