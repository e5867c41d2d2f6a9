#include "engine/scene/lookup_index.hpp"

#include <typeindex>

#include "engine/scene/component.hpp"

namespace kib {
namespace {

/// Takes `slot` out of `members` by moving the last one into its place, and tells that one its new place.
template <class T, class Slot>
void TakeOut(std::vector<T*>& members, int& slot, Slot slotOf) {
  T* last = members.back();
  members[slot] = last;
  slotOf(*last) = slot;
  members.pop_back();
  slot = -1;
}

}  // namespace

void LookupIndex::AddNode(Node& node) {
  std::vector<Node*>& members = byName_[node.name_];
  node.indexSlot_ = static_cast<int>(members.size());
  members.push_back(&node);
}

void LookupIndex::RemoveNode(Node& node) {
  if (node.indexSlot_ < 0) return;
  const auto bucket = byName_.find(node.name_);
  TakeOut(bucket->second, node.indexSlot_, [](Node& each) -> int& { return each.indexSlot_; });
  // Names such as those of chat rows come and go, and would otherwise pile up.
  if (bucket->second.empty()) byName_.erase(bucket);
}

void LookupIndex::AddComponent(Component& component) {
  component.type_ = TypeNumber(typeid(component));
  if (byType_.size() <= static_cast<std::size_t>(component.type_)) byType_.resize(component.type_ + 1);
  std::vector<Component*>& members = byType_[component.type_];
  component.typeSlot_ = static_cast<int>(members.size());
  members.push_back(&component);
}

void LookupIndex::RemoveComponent(Component& component) {
  if (component.typeSlot_ < 0) return;
  TakeOut(byType_[component.type_], component.typeSlot_, [](Component& each) -> int& { return each.typeSlot_; });
}

const std::vector<Node*>& LookupIndex::Named(std::string_view name) const {
  static const std::vector<Node*> none;
  const auto bucket = byName_.find(name);
  return bucket == byName_.end() ? none : bucket->second;
}

Node* LookupIndex::NodeOf(const Component& component) { return &component.GetNode(); }

int LookupIndex::TypeNumber(const std::type_info& type) {
  static std::unordered_map<std::type_index, int> numbers;
  return numbers.try_emplace(type, static_cast<int>(numbers.size())).first->second;
}

}  // namespace kib
