/*
 * Works out where a node lies in its parent and how large it is, and keeps track of whose layout
 * is out of date. The setters store anchors, pivot, relative size or position; RefreshRect derives
 * the anchor point, local position and size from them and hands a changed size down to the
 * children. Changes of size, pivot or hints mark the node and its ancestors, and UpdateLayout
 * later goes down from the top through the marked ones.
 */
#include <algorithm>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace kib {
namespace {

/// From this many children on, those out of date are looked for among the others.
constexpr std::size_t kManyChildren = 64;

// An empty optional orders below every number, so a missing measure never wins: none and 5 give 5,
// none twice gives none.
std::optional<float> Larger(std::optional<float> a, std::optional<float> b) { return a < b ? b : a; }

}  // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) == pivot) return;
  RefreshRect();
  // RefreshRect passes on only a changed size, so a changed pivot has to reach the children from
  // here.
  for (const auto& child : children_) child->RefreshRect();
  InvalidateLayout();
}

void Node::PinTo(Vec2 anchor, Vec2 offset) {
  // Kept because anchors that meet in a point leave relativeSize_ as the whole size: 900 wide in a
  // parent of 1000, stretched with a relative -100, would become -100 until SetSize puts 900 back.
  const Vec2 size = size_;
  SetAnchors(anchor, anchor);
  SetPivot(anchor);
  SetSize(size);
  SetAnchoredPosition(offset);
}

void Node::Stretch(Insets insets) {
  SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
  // Insets of 10 on both sides give offsets 10 and -10, hence a relative size of -20: the node
  // stays 20 smaller than its parent.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Node::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  localPosition_ = anchorPoint_ + position;
}

void Node::SetLocalPosition(Vec2 position) {
  localPosition_ = position;
  // The reverse of SetAnchoredPosition; both keep the local position equal to anchor point plus
  // anchored position.
  anchoredPosition_ = position - anchorPoint_;
}

void Node::SetCanvasPosition(Vec2 position) { SetLocalPosition(Parent().ToCanvas().Inverse().Apply(position)); }

// Solves the size formula of RefreshRect for the relative part: in a parent 800 wide with anchors
// 0.25 and 0.75, a size of 500 is stored as 100.
void Node::SetSize(Vec2 size) { SetRelativeSize(parent_ ? size - (anchorMax_ - anchorMin_) * parent_->size_ : size); }

void Node::SetRelativeSize(Vec2 size) {
  relativeSize_ = size;
  RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetRelativeSize(max - min);
  // Offsets 10 and -30 with pivot 0.5 give a relative size of -40 and a position of 10 - 20 = -10.
  SetAnchoredPosition(min + relativeSize_ * pivot_);
}

void Node::RefreshRect() {
  const Rect area = parent_ ? parent_->LocalRect() : Rect();
  const Vec2 span = (anchorMax_ - anchorMin_) * area.Size();
  const Vec2 anchorPoint = area.Min() + anchorMin_ * area.Size() + span * pivot_;
  // The anchored position is what stays when the parent changes; the local position is worked out
  // again from it.
  if (std::exchange(anchorPoint_, anchorPoint) != anchorPoint) SetAnchoredPosition(anchoredPosition_);

  const Vec2 size = span + relativeSize_;
  // Ends the descent: a child with equal anchors keeps its size when the parent grows, so nothing
  // below it is visited.
  if (std::exchange(size_, size) == size) return;
  for (const auto& child : children_) child->RefreshRect();
  InvalidateLayout();
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) RefreshAxes();
}

void Node::SetRotation(Angles rotation) {
  if (std::exchange(rotation_, rotation) != rotation) RefreshAxes();
}

void Node::RefreshAxes() {
  const float sine = std::sin(Radians(rotation_.z));
  const float cosine = std::cos(Radians(rotation_.z));
  axes_ = {Vec2{cosine, sine} * scale_.x, Vec2{-sine, cosine} * scale_.y};
  if (rotation_.x == 0 && rotation_.y == 0) return;

  const float aboutX = Radians(rotation_.x);
  const float aboutY = Radians(rotation_.y);
  // Turns about x and y are flattened onto the canvas after scale and the turn about z: 60 degrees
  // about y alone halves the width.
  axes_ = Transform{{std::cos(aboutY), 0}, {std::sin(aboutX) * std::sin(aboutY), std::cos(aboutX)}} * axes_;
}

Transform Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

Vec2 Node::CanvasScale() const { return parent_ ? parent_->CanvasScale() * scale_ : scale_; }

void Node::SetHints(const LayoutHints& hints) {
  hints_ = hints;
  InvalidateLayout();
}

std::optional<float> Node::MeasureWidth() const {
  if (hints_.width) return hints_.width;
  std::optional<float> width;
  for (const auto& component : components_) {
    if (component->enabled_) width = Larger(width, component->MeasureWidth());
  }
  return width;
}

std::optional<float> Node::MeasureHeight(float width) const {
  if (hints_.height) return hints_.height;
  std::optional<float> height;
  for (const auto& component : components_) {
    if (component->enabled_) height = Larger(height, component->MeasureHeight(width));
  }
  return height;
}

void Node::InvalidateLayout() {
  // Climbs to the top even past nodes already marked. An inactive child can stay marked under a
  // parent that is up to date, and stopping at the child would leave the parent unmarked.
  for (Node* node = this; node; node = node->parent_) {
    if (!std::exchange(node->layoutDirty_, true) && node->parent_) node->parent_->MarkStale(*node);
  }
}

void Node::MarkStale(Node& child) {
  staleChildren_.push_back(&child);
  // Only ever counts up, so UpdateLayout can tell that a child was marked while it was at work.
  ++staleMarked_;
}

void Node::UpdateLayout() {
  // An inactive node keeps its mark and catches up in a pass after it becomes active.
  if (!layoutDirty_ || !active_) return;
  // By index, since arranging may add to either list.
  for (std::size_t index = 0; index < components_.size(); ++index) {
    if (components_[index]->enabled_) Guard([&] { components_[index]->Arrange(); });
  }
  // Among many children a few are out of date, such as one screen beside thousands of windows left open: the others
  // are passed by without a look at them, which would cost a miss of the cache each. Those that arranging marks out
  // of date on the way are looked for too.
  std::vector<Node*> stale;
  // One off on purpose, so that the first look below finds a difference and fills the sorted list.
  std::uint32_t staleMarked = staleMarked_ - 1;
  for (int index = 0; index < ChildCount(); ++index) {
    Node* child = children_[index].get();
    if (children_.size() >= kManyChildren) {
      if (std::exchange(staleMarked, staleMarked_) != staleMarked_) {
        // A copy, because MarkStale may add to the original while the children are being updated.
        stale = staleChildren_;
        std::ranges::sort(stale);
      }
      if (!std::ranges::binary_search(stale, child)) continue;
    }
    child->UpdateLayout();
  }
  std::erase_if(staleChildren_, [](const Node* child) { return !child->layoutDirty_; });
  // A child that was updated and then marked again in the same pass is listed twice.
  if (staleChildren_.size() > 1) {
    std::ranges::sort(staleChildren_);
    staleChildren_.erase(std::ranges::unique(staleChildren_).begin(), staleChildren_.end());
  }
  // A child's arranging may have touched a sibling that was already done; the next pass sees to that.
  layoutDirty_ = std::ranges::any_of(staleChildren_, [](const Node* child) { return child->active_; });
}

}  // namespace kib
