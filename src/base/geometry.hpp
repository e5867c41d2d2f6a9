#pragma once

#include <algorithm>
#include <cmath>

namespace kib {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// Turns in degrees about the three axes.
struct Angles {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Angles&) const = default;
};

/// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  /// Rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  constexpr Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

  bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical = 0) {
    return {horizontal, vertical, horizontal, vertical};
  }

  bool operator==(const Insets&) const = default;
};

/// An affine map of the plane: where the two unit axes and the origin land.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 Apply(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  /// A map that flattens the plane has no inverse; the result then takes every point to (0, 0).
  Transform Inverse() const;
  /// The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace kib
