/*
 * Keeps the scene tree consistent while nodes are added, moved, renamed, switched and destroyed. A
 * move takes the node out with `Detach` and puts it back elsewhere, after which the stale lists,
 * cached orders, layout and activity of those concerned are brought up to date. The stage's
 * lookups follow each change of name and each new component. Destruction only marks and queues a
 * node, so a doomed one stays in the tree for a while and searches have to skip it.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

Node::Node(Node* parent, std::string name)
    : name_(std::move(name)), parent_(parent), activeInScene_(!parent || parent->activeInScene_) {}

Node::~Node() {
  Expire();
  if (indexSlot_ >= 0) Stage::Current().lookups_.RemoveNode(*this);
}

void Node::SetName(std::string name) {
  if (name == name_) return;
  LookupIndex& lookups = Stage::Current().lookups_;
  // The lookups find a node's bucket by its present name, so it must leave before the name changes
  // and return after.
  lookups.RemoveNode(*this);
  name_ = std::move(name);
  lookups.AddNode(*this);
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_; }

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(this, std::move(name)));
  // A new node starts with a dirty layout, and its parent must list every such child. The cached
  // orders may stay, since a node without canvases cannot raise them.
  MarkStale(child);
  Stage::Current().lookups_.AddNode(child);
  child.RefreshRect();
  InvalidateLayout();
  return child;
}

Node& Node::Parent() const {
  if (!parent_) throw std::out_of_range("The root has no parent");
  return *parent_;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::invalid_argument(fmt::format("\"{}\" cannot lie below itself", Path()));
  if (&parent == parent_) return BringToFront();

  // Leads from the old parent's space to the new one's. It has to be taken before the move, as do
  // the position and size, which `RefreshRect` derives anew.
  const Transform change = parent.ToCanvas().Inverse() * parent_->ToCanvas();
  const Vec2 position = localPosition_;
  const Vec2 size = size_;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (layoutDirty_) parent.MarkStale(*this);
  parent.ForgetOrders();
  RefreshRect();
  if (keep == Keep::ScreenPose && change.Determinant() != 0) {
    // A mirroring parent reverses the sense of turning. If the change only flips y, `turn` is 0,
    // an angle of 30 becomes -30 and a scale of (1, 1) becomes (1, -1).
    const bool mirrored = change.Determinant() < 0;
    const float turn = Degrees(std::atan2(change.xAxis.y, change.xAxis.x));
    SetSize(size);
    SetLocalPosition(change.Apply(position));
    SetScale(scale_ * Vec2{change.xAxis.Length(), (mirrored ? -1 : 1) * change.yAxis.Length()});
    SetAngle(turn + (mirrored ? -rotation_.z : rotation_.z));
  }
  parent.InvalidateLayout();
  // Comes last because it tells components, which should find the node fully moved.
  RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  // The list holds bare pointers, so a node that leaves must not stay in it. `layoutDirty_` is
  // kept, and whoever inserts the node again has to mark it stale there.
  std::erase(parent_->staleChildren_, this);
  parent_->InvalidateLayout();
  parent_->ForgetOrders();
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
  return *children_[index];
}

Node& Node::Child(std::string_view name) const {
  if (Node* child = FindChild(name)) return *child;
  throw std::out_of_range(fmt::format("\"{}\" has no child \"{}\"", Path(), name));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name && !child->doomed_) return child.get();
  }
  return nullptr;
}

Node* Node::Find(FunctionRef<bool(Node&)> accept) {
  if (!activeInScene_ || doomed_) return nullptr;
  if (accept(*this)) return this;
  for (int index = 0; index < ChildCount(); ++index) {
    if (Node* found = children_[index]->Find(accept)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  const auto& siblings = Parent().children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, Parent().ChildCount() - 1);
  if (parent_->children_[index].get() == this) return;
  std::unique_ptr<Node> self = Detach();
  // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
  if (layoutDirty_) parent_->MarkStale(*this);
}

void Node::BringToFront() { SetSiblingIndex(Parent().ChildCount() - 1); }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  InvalidateLayout();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole tree changes before any component hears of it, since they look at each other and change it again.
  std::vector<Component*> affected;
  const auto refresh = [&affected](const auto& self, Node& node) -> void {
    const bool activeInScene = node.active_ && (!node.parent_ || node.parent_->activeInScene_);
    // Nothing below can have changed either if this node has not, so a child that is switched off
    // itself stays untouched when its parent is activated.
    if (std::exchange(node.activeInScene_, activeInScene) == activeInScene) return;
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (const auto& child : node.children_) self(self, *child);
  };
  refresh(refresh, *this);

  if (!activeInScene_) {
    for (Component* component : affected) component->StopRoutines();
  }
  for (Component* component : affected) component->RefreshShown();
}

void Node::Destroy() {
  if (!parent_) throw std::invalid_argument("The root cannot be destroyed");
  if (!std::exchange(doomed_, true)) Stage::Current().doomedNodes_.emplace_back(this);
}

void Node::DestroyChildren() {
  // Destroying only marks and queues, so `children_` does not change under this loop.
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Node::KeepAcrossScenes() {
  kept_ = true;
  if (parent_ != &Stage::Root()) SetParent(Stage::Root(), Keep::ScreenPose);
}

// The component is constructed before `node_` is set, so its constructor cannot reach the node.
// `RefreshShown` comes last, when the component is already placed and indexed.
Component& Node::Adopt(Component* component) {
  components_.emplace_back(component);
  component->node_ = this;
  Stage::Current().lookups_.AddComponent(*component);
  InvalidateLayout();
  if (dynamic_cast<const Canvas*>(component)) ForgetOrders();
  component->RefreshShown();
  return *component;
}

// Canvases on inactive nodes count too, so switching nodes on or off leaves the cache valid.
// Starting from none and not from 0 matters for negative orders: a lone canvas of order -3 gives
// -3.
std::optional<int> Node::HighestOrder() const {
  if (ordersKnown_) return highestOrder_;
  highestOrder_.reset();
  for (const auto& component : components_) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()); canvas && canvas->Order()) {
      highestOrder_ = std::max(highestOrder_.value_or(*canvas->Order()), *canvas->Order());
    }
  }
  for (const auto& child : children_) {
    if (const std::optional<int> order = child->HighestOrder()) {
      highestOrder_ = std::max(highestOrder_.value_or(*order), *order);
    }
  }
  ordersKnown_ = true;
  return highestOrder_;
}

void Node::ForgetOrders() {
  // Can stop at the first node that does not know its order, since those above it do not know
  // theirs either. `HighestOrder` keeps this true by asking all children before it marks the node
  // as known.
  for (Node* node = this; node && node->ordersKnown_; node = node->parent_) node->ordersKnown_ = false;
}

void Node::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(components);
}

}  // namespace kib
