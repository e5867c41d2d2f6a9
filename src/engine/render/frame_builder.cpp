#include "engine/render/frame_builder.hpp"

#include <optional>

#include "base/guard.hpp"
#include "base/math.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/stage.hpp"

namespace kib {
namespace {

/// What lies under plain covers of the whole view shows through all of them by this much of its colour, at most.
/// Below a quarter of a step of 255 it is not seen, and need not be painted.
constexpr float kUnseen = 1 / 1024.0f;

/// The first of `graphics` that can be seen: none below enough translucent covers, such as the dimmers of stacked
/// windows. Looks only at those above it, so that a deep stack costs no more than a few.
std::size_t FirstSeen(const std::vector<PlacedGraphic>& graphics, Painter& painter) {
  float seen = 1;
  for (std::size_t index = graphics.size(); index-- > 0;) {
    const PlacedGraphic& placed = graphics[index];
    const std::optional<Color> fill = placed.alpha > 0 ? placed.graphic->PlainFill() : std::nullopt;
    if (!fill) continue;
    painter.Begin(placed.toCanvas, placed.alpha, placed.clip);
    if (!painter.CoversView(placed.graphic->GetNode().LocalRect())) continue;
    const float alpha = Clamp01(fill->a * placed.alpha);
    // An opaque cover is left to the painter, which drops what it hides: painted all the same, that keeps the
    // atlas as it was.
    if (alpha >= 1) return 0;
    seen *= 1 - alpha;
    if (seen < kUnseen) return index;
  }
  return 0;
}

}  // namespace

const DrawList& FrameBuilder::Build(Stage& stage, Vec2 viewSize) {
  list_.batches.clear();
  list_.covers.clear();
  atlas_.BeginFrame(viewSize.y);
  const std::optional<Color> next =
      stage.NextBackground ? std::optional(stage.NextBackground->WithAlpha(1)) : std::nullopt;
  Painter painter(list_, atlas_, viewSize, viewSize.y / kReferenceCanvasSize.y, stage.Background.WithAlpha(1), next);
  const std::vector<PlacedGraphic>& graphics = Stage::Graphics();
  for (std::size_t index = FirstSeen(graphics, painter); index < graphics.size(); ++index) {
    const PlacedGraphic& placed = graphics[index];
    if (placed.alpha <= 0) continue;
    painter.Begin(placed.toCanvas, placed.alpha, placed.clip);
    Guard([&] { placed.graphic->Paint(painter); });
  }
  list_.background = Pixel::From(painter.Background());
  list_.nextBackground =
      painter.NextBackground() ? std::optional(Pixel::From(*painter.NextBackground())) : std::nullopt;
  atlas_.EndFrame(list_);
  return list_;
}

}  // namespace kib
