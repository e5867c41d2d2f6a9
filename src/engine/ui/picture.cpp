/*
 * Draws a styled picture from a cached mesh. Changing the style invalidates the mesh, and Paint
 * rebuilds it when it no longer fits the rectangle or the painter's detail. The colour goes in
 * with each draw, not to the mesh builder.
 */
#include "engine/ui/picture.hpp"

#include "base/math.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_mesh.hpp"

namespace kib {

Picture::Picture(Color color, PictureStyle style) : style_(std::move(style)) { SetColor(color); }

Picture::Picture(Sprite sprite, Color color) : Picture(color, {.sprite = std::move(sprite)}) {}

PictureStyle& Picture::EditStyle() {
  // The mesh is dropped before the caller writes, so a write through the reference after a later
  // Paint would not show.
  mesh_.Invalidate();
  return style_;
}

void Picture::SetNativeSize() {
  if (style_.sprite) GetNode().SetSize(style_.sprite.Size());
}

void Picture::SetFillAmount(float amount) { Change(style_.fillAmount, Clamp01(amount)); }

void Picture::SetGradient(Gradient gradient, GradientShape shape) {
  Change(style_.gradient, std::move(gradient));
  Change(style_.gradientShape, shape);
}

bool Picture::IsPlainRectangle() const {
  return !style_.sprite && style_.cornerRadius <= 0 && style_.blur <= 0 && style_.outline.width <= 0 &&
         style_.highlight.width <= 0 && style_.shadow.color.a <= 0 && style_.gradient.IsEmpty() &&
         style_.fillAmount >= 1 && (style_.shine <= 0 || style_.shine >= 1);
}

std::optional<Color> Picture::PlainFill() const {
  return IsPlainRectangle() ? std::optional(GetColor()) : std::nullopt;
}

void Picture::Paint(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (IsPlainRectangle() && painter.FoldIntoBackground(rect, GetColor())) return;
  if (!mesh_.IsBuiltFor(rect, painter.GetDetail())) {
    const Shadow& shadow = style_.shadow;
    // Grown by what reaches past the node: blur 2 with a shadow of blur 8, spread 1 and offset (3,
    // 4) gives 2 + 8 + 1 + 5 = 16.
    if (!painter.IsVisible(rect.Grown(style_.blur + shadow.blur + shadow.spread + shadow.offset.Length()))) return;
    mesh_.Restart(rect, painter.GetDetail());
    BuildPictureMesh(mesh_, style_, rect, painter);
  }
  painter.Draw(mesh_, GetColor());
}

}  // namespace kib
