#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kib {

[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

/// A small dictionary that keeps its entries in the order they were added. Keys are texts, numbers or enums.
/// Lookup is linear, and adding or removing moves the entries, as in a vector.
template <class Key, class Value>
class OrderedMap {
  static constexpr bool kHasTextKeys = std::is_same_v<Key, std::string>;
  using KeyView = std::conditional_t<kHasTextKeys, std::string_view, Key>;

 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  const Value* Find(KeyView key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(KeyView key) const { return Find(key) != nullptr; }

  /// Throws when the key is missing.
  const Value& At(KeyView key) const {
    const Value* value = Find(key);
    if (!value) ThrowMissingKey(Describe(key));
    return *value;
  }
  Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  Value GetOr(KeyView key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  /// A key that is already there keeps its place.
  Value& Set(KeyView key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return entries_.emplace_back(Key(key), std::move(value)).second;
  }

  /// Throws when the key is already there.
  Value& Add(KeyView key, Value value) {
    if (Contains(key)) ThrowDuplicateKey(Describe(key));
    return entries_.emplace_back(Key(key), std::move(value)).second;
  }

  Value& GetOrAdd(KeyView key) {
    Value* value = Find(key);
    return value ? *value : Add(key, Value());
  }

  /// Tells whether the key was there.
  bool Remove(KeyView key) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->first != key) continue;
      entries_.erase(entry);
      return true;
    }
    return false;
  }
  void Clear() { entries_.clear(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  static std::string Describe(KeyView key) {
    if constexpr (kHasTextKeys) {
      return std::string(key);
    } else {
      return std::to_string(static_cast<long long>(key));
    }
  }

  std::vector<value_type> entries_;
};

/// Text by text key, as accounts, lobbies and seats carry it.
using PropertyMap = OrderedMap<std::string, std::string>;

}  // namespace kib
