/*
 * At each step, fits the chosen sides of a node to its parent's size less a margin, within bounds.
 */
#include "widgets/helpers/fill_parent_helper.hpp"

namespace kib {
namespace {

constexpr float kNoMaximum = 9999;

float Bounded(float length, float min, float max) {
  // The minimum is applied last and so wins: a length of 50 with minimum 100 and maximum 80 gives
  // 100.
  return std::max(min, std::min(length, max == 0 ? kNoMaximum : max));
}

}  // namespace

void FillParentHelper::Start() {
  MyRect = GetNode();
  ParentRect = GetNode().Parent();
}

void FillParentHelper::Step() {
  if (!AffectWidth && !AffectHeight) return;
  const Vec2 own = MyRect->RelativeSize();
  const Vec2 room = ParentRect->RelativeSize() - ReduceSize;
  // A side that is not affected keeps its own length but is still held to the bounds.
  MyRect->SetRelativeSize({Bounded(AffectWidth ? room.x : own.x, MinSize.x, MaxSize.x),
                           Bounded(AffectHeight ? room.y : own.y, MinSize.y, MaxSize.y)});
}

}  // namespace kib
