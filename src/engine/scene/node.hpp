#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.hpp"
#include "base/geometry.hpp"
#include "base/ref.hpp"

namespace kib {

class Component;

/// World space shares its origin, the centre of the screen, with the canvas.
inline constexpr float kCanvasUnitsPerWorldUnit = 108;

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// What a node asks of the layout of its parent. A size that is not given is measured.
struct LayoutHints {
  std::optional<float> width;
  std::optional<float> height;
  /// Its share of the room that is left over.
  float grow = 0;
  /// The layout leaves it alone.
  bool ignore = false;
};

/// What stays the same when a node gets another parent.
enum class Keep { LocalPose, ScreenPose };

/// A named rectangle in the scene tree. It owns its children and its components. A new node is active,
/// 100 by 100 units, and has its anchors and pivot in the centre.
class Node final : public Tracked {
 public:
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  /// The names from the top level down to this node, joined by "/".
  std::string Path() const;

  Node& AddChild(std::string name = {});
  /// The parent of a top-level node is `Stage::Root`, which has none and throws.
  Node& Parent() const;
  bool HasParent() const { return parent_ != nullptr; }
  /// Makes this node the last child of `parent`.
  void SetParent(Node& parent, Keep keep = Keep::LocalPose);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;

  /// Counts inactive children too, and those that will be destroyed at the frame's end.
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  Node& Child(std::string_view name) const;
  /// A copy, so the tree may change during a walk.
  std::vector<Node*> Children() const;
  /// The first direct child of that name, active or not, that is not about to be destroyed.
  Node* FindChild(std::string_view name) const;
  /// The first node, from this one depth first, that is active, not about to be destroyed, and accepted.
  Node* Find(FunctionRef<bool(Node&)> accept);

  /// Later siblings are drawn in front.
  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  bool IsActive() const { return active_; }
  /// Whether this node and all above it are active.
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  /// Takes effect at the frame's end; twice is harmless.
  void Destroy();
  void DestroyChildren();
  /// Whether it, or a node above it, will be destroyed at the frame's end.
  bool IsDoomed() const;
  /// Moves the node to the top level, where scene loads leave it alone.
  void KeepAcrossScenes();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowAbsent(__PRETTY_FUNCTION__);
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = TryGet<T>();
    return component ? *component : Add<T>();
  }
  /// On this node or the nearest above it.
  template <class T>
  T* FindAbove() const {
    T* component = TryGet<T>();
    return component || !parent_ ? component : parent_->FindAbove<T>();
  }
  /// On this node or, depth first, below it; inactive nodes count.
  template <class T>
  T* FindBelow() const {
    T* component = TryGet<T>();
    for (auto child = children_.begin(); !component && child != children_.end(); ++child) {
      if (!(*child)->doomed_) component = (*child)->template FindBelow<T>();
    }
    return component;
  }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// Puts the anchors and the pivot on one point of the parent, and the node `offset` away from it.
  void PinTo(Vec2 anchor, Vec2 offset = {});
  /// Makes the node follow all four edges of its parent.
  void Stretch(Insets insets = {});

  /// The pivot, from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  /// The pivot, from the parent's pivot.
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 position);
  /// The pivot, in canvas units from the centre of the screen.
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
  void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  /// The size less the distance between the anchors.
  Vec2 RelativeSize() const { return relativeSize_; }
  void SetRelativeSize(Vec2 size);
  /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 OffsetMin() const { return anchoredPosition_ - relativeSize_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + relativeSize_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// Applied in the order z, x, y, with a flat projection.
  Angles Rotation() const { return rotation_; }
  void SetRotation(Angles rotation);
  /// The turn about z alone, counter-clockwise in degrees.
  float Angle() const { return rotation_.z; }
  void SetAngle(float degrees) { SetRotation({rotation_.x, rotation_.y, degrees}); }

  /// The node's rectangle in its own space, where the pivot is the origin.
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  Transform ToParent() const { return {axes_.xAxis, axes_.yAxis, localPosition_}; }
  Transform ToCanvas() const;
  /// How much larger than its own units the node appears on the canvas.
  Vec2 CanvasScale() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }

  const LayoutHints& Hints() const { return hints_; }
  void SetHints(const LayoutHints& hints);
  /// The hinted size, else the largest that a component measures, else nothing.
  std::optional<float> MeasureWidth() const;
  std::optional<float> MeasureHeight(float width) const;
  /// Asks for this node and those above it to be arranged again before the next drawing.
  void InvalidateLayout();
  /// Arranges, now, whatever is out of date in and below this node.
  void UpdateLayout();

 private:
  friend class Canvas;
  friend class Component;
  friend class GraphicList;
  friend class LookupIndex;
  friend class Pointer;
  friend class Stage;

  Node(Node* parent, std::string name);

  Component& Adopt(Component* component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void CollectComponents(std::vector<Component*>& components) const;
  void RefreshRect();
  void RefreshAxes();
  /// Notes that the child is out of date, or may be.
  void MarkStale(Node& child);
  /// The highest order that a canvas on this node or below it may give, active or not; none when there is none.
  std::optional<int> HighestOrder() const;
  /// To be called when a canvas here or below may have come, gone or changed its order.
  void ForgetOrders();

  std::string name_;
  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 anchorMin_ = Anchor::Center;
  Vec2 anchorMax_ = Anchor::Center;
  Vec2 pivot_ = Anchor::Center;
  Vec2 anchoredPosition_;
  Vec2 relativeSize_{100, 100};
  Vec2 scale_{1, 1};
  Angles rotation_;

  // Derived from the fields above. `anchorPoint_` is where the anchors lie in the parent's space.
  Vec2 anchorPoint_;
  Vec2 localPosition_;
  Vec2 size_ = relativeSize_;
  Transform axes_;

  LayoutHints hints_;
  bool layoutDirty_ = true;
  // Every child that is out of date is here, and perhaps some that are no longer: a pass over many children then
  // looks at no others.
  std::vector<Node*> staleChildren_;
  // Counts the children marked so, that a pass may see whom arranging marks on the way.
  std::uint32_t staleMarked_ = 0;
  // A node that does not know its highest order has ancestors that do not either.
  mutable bool ordersKnown_ = true;
  mutable std::optional<int> highestOrder_;
  bool active_ = true;
  bool activeInScene_ = true;
  bool doomed_ = false;
  bool kept_ = false;

  // Where the stage's lookups keep it, and when one last met it.
  int indexSlot_ = -1;
  std::uint64_t foundRound_ = 0;
  std::uint64_t wayRound_ = 0;
};

}  // namespace kib
