#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace kib {

class Component;
class Node;

/// The stage's nodes by name and its components by type, so that a lookup costs what it finds and not the whole tree.
/// It holds them in no order; `Stage` puts what it finds in the order of the tree.
class LookupIndex {
 public:
  void AddNode(Node& node);
  void RemoveNode(Node& node);
  void AddComponent(Component& component);
  void RemoveComponent(Component& component);

  /// Every node of that name, also those that lookups do not see.
  const std::vector<Node*>& Named(std::string_view name) const;

  /// The nodes of every component that is a `T`, also those that lookups do not see.
  template <class T>
  std::vector<Node*> NodesWith() const {
    // A component is a T exactly when every other component of its own type is, so one of each type is asked.
    static std::vector<std::int8_t> isT;
    if (isT.size() < byType_.size()) isT.resize(byType_.size(), kNotAsked);
    std::vector<Node*> nodes;
    for (std::size_t type = 0; type < byType_.size(); ++type) {
      const std::vector<Component*>& members = byType_[type];
      if (members.empty()) continue;
      if (isT[type] == kNotAsked) isT[type] = dynamic_cast<const T*>(members.front()) ? kYes : kNo;
      if (isT[type] == kYes) {
        for (Component* member : members) nodes.push_back(NodeOf(*member));
      }
    }
    return nodes;
  }

 private:
  static constexpr std::int8_t kNotAsked = 0, kYes = 1, kNo = -1;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  static Node* NodeOf(const Component& component);
  /// The same number for every component of one type, in every stage.
  static int TypeNumber(const std::type_info& type);

  std::unordered_map<std::string, std::vector<Node*>, NameHash, std::equal_to<>> byName_;
  std::vector<std::vector<Component*>> byType_;
};

}  // namespace kib
