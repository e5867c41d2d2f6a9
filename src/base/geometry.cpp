/*
 * Composes, inverts and bounds affine maps held as two axes and an origin.
 */
#include "base/geometry.hpp"

namespace kib {

Transform Transform::operator*(const Transform& inner) const {
  return {{xAxis.x * inner.xAxis.x + yAxis.x * inner.xAxis.y, xAxis.y * inner.xAxis.x + yAxis.y * inner.xAxis.y},
          {xAxis.x * inner.yAxis.x + yAxis.x * inner.yAxis.y, xAxis.y * inner.yAxis.x + yAxis.y * inner.yAxis.y},
          Apply(inner.origin)};
}

Transform Transform::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Relies on the inverse's origin still being zero: for scale 2 and origin (4, 6), this gives
  // (-2, -3).
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  // Absolute values add up the extents whatever the axes' signs: a quarter turn makes 4 by 2 into
  // 2 by 4.
  return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                                             std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
}

}  // namespace kib
