#include "theme/screen_fit.hpp"

#include "engine/scene/stage.hpp"

namespace kib {
namespace {

constexpr float kMargin = 24;

/// The largest scale, up to `most`, at which a reach of `extent` stays within `room`.
float Limit(float most, float extent, float room) { return extent > 0 ? std::min(most, room / extent) : most; }

}  // namespace

void ScreenFit::SetEnlargement(float factor) {
  enlargement_ = factor;
  GetNode().InvalidateLayout();
  Arrange();
}

void ScreenFit::SetZoom(float zoom) {
  zoom_ = zoom;
  GetNode().SetScale(fitted_ * zoom_);
}

void ScreenFit::Arrange() {
  const Node& node = GetNode();
  const Vec2 screen = Stage::CanvasSize();
  const Vec2 inherited = node.Parent().CanvasScale();
  const Vec2 size = node.Size() * Vec2{std::abs(inherited.x), std::abs(inherited.y)};

  // Only a panel that is larger than the screen shrinks; one that lies near an edge just grows less.
  const float least = Limit(Limit(1, size.x, screen.x), size.y, screen.y);
  const Vec2 before = size * node.Pivot();
  const Vec2 after = size - before;
  const Vec2 half = screen / 2 - Vec2{kMargin, kMargin};
  const Vec2 pivot = node.CanvasPosition();

  float scale = enlargement_;
  scale = Limit(Limit(scale, before.x, half.x + pivot.x), after.x, half.x - pivot.x);
  scale = Limit(Limit(scale, before.y, half.y + pivot.y), after.y, half.y - pivot.y);
  fitted_ = std::max(scale, std::min(least, enlargement_));
  SetZoom(zoom_);
}

}  // namespace kib
