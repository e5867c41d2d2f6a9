#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "model/card_enums.hpp"

namespace kib::standin {

/// The rules of one round, read from a lobby's properties. A missing or malformed value reads as its default.
class RuleSet {
 public:
  explicit RuleSet(PropertyMap properties = {}) : properties_(std::move(properties)) {}

  /// Within the rule's range. Throws for a key that is no rule.
  int Value(std::string_view key) const;
  bool IsOn(std::string_view key) const { return Value(key) == 1; }
  /// Nothing for an endless round.
  std::optional<int> RoundSeconds() const;
  std::vector<QXCardType> SpecialCards() const;

 private:
  PropertyMap properties_;
};

}  // namespace kib::standin
