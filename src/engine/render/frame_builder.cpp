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

/// What the painter cannot see through: enough translucent covers of the whole view, such as the dimmers of stacked
/// windows. Looks only at those above, so that a deep stack costs no more than a few.
class Unseen final : public Occlusion {
 public:
  explicit Unseen(Painter& painter) : painter_(painter) {}

  void Restart() override { seen_ = 1; }

  Verdict Hides(const PlacedGraphic& placed) override {
    const std::optional<float> alpha = CoverAlpha(placed);
    if (!alpha) return Verdict::Nothing;
    // An opaque cover is left to the painter, which drops what it hides: painted all the same, that keeps the
    // atlas as it was.
    if (*alpha >= 1) return Verdict::Keep;
    seen_ *= 1 - *alpha;
    return seen_ < kUnseen ? Verdict::All : Verdict::Some;
  }

  /// The first of `graphics` that can be seen, if any lies below it.
  std::optional<std::size_t> Lowest(const std::vector<PlacedGraphic>& graphics) override {
    Restart();
    for (std::size_t index = graphics.size(); index-- > 0;) {
      switch (Hides(graphics[index])) {
        case Verdict::All:
          return index;
        case Verdict::Keep:
          return std::nullopt;
        case Verdict::Some:
        case Verdict::Nothing:
          break;
      }
    }
    return std::nullopt;
  }

 private:
  /// How much of the view a plain cover of all of it hides, if the graphic is one.
  std::optional<float> CoverAlpha(const PlacedGraphic& placed) {
    const std::optional<Color> fill = placed.alpha > 0 ? placed.graphic->PlainFill() : std::nullopt;
    if (!fill) return std::nullopt;
    painter_.Begin(placed.toCanvas, placed.alpha, placed.clip);
    if (!painter_.CoversView(placed.graphic->GetNode().LocalRect())) return std::nullopt;
    return Clamp01(fill->a * placed.alpha);
  }

  Painter& painter_;
  float seen_ = 1;
};

}  // namespace

const DrawList& FrameBuilder::Build(Stage& stage, Vec2 viewSize) {
  list_.batches.clear();
  list_.covers.clear();
  list_.rounds.clear();
  atlas_.BeginFrame(viewSize.y);
  const std::optional<Color> next =
      stage.NextBackground ? std::optional(stage.NextBackground->WithAlpha(1)) : std::nullopt;
  Painter painter(list_, atlas_, viewSize, viewSize.y / kReferenceCanvasSize.y, stage.Background.WithAlpha(1), next);
  Unseen unseen(painter);
  const std::vector<PlacedGraphic>& graphics = Stage::Graphics(unseen);
  for (std::size_t index = unseen.Lowest(graphics).value_or(0); index < graphics.size(); ++index) {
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
