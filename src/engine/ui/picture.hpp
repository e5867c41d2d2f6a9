#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/picture_style.hpp"
#include "engine/scene/graphic.hpp"

namespace kib {

/// A sprite or a plain rounded shape that fills its node, tinted with the graphic's colour.
class Picture : public Graphic {
 public:
  Picture() = default;
  explicit Picture(Color color, PictureStyle style = {});
  explicit Picture(Sprite sprite, Color color = {});

  const PictureStyle& Style() const { return style_; }
  /// For changing any part of the look: `picture.EditStyle().cornerRadius = 24`. Do not keep the reference.
  PictureStyle& EditStyle();

  const Sprite& GetSprite() const { return style_.sprite; }
  void SetSprite(Sprite sprite) { Change(style_.sprite, std::move(sprite)); }
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return style_.fillAmount; }
  /// Kept within 0 to 1.
  void SetFillAmount(float amount);
  void SetGradient(Gradient gradient, GradientShape shape);
  void SetShine(float position) { Change(style_.shine, position); }

  void Paint(Painter& painter) override;
  std::optional<Color> PlainFill() const override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    mesh_.Invalidate();
  }

  bool IsPlainRectangle() const;

  PictureStyle style_;
  Mesh mesh_;
};

}  // namespace kib
