/*
 * Packs lists in two layers of base64, the inner one for each item, so that a comma in an item
 * cannot be taken for a separator; dictionaries travel as lists in which keys and values
 * alternate.
 */
#include "model/value_packs.hpp"

#include "base/base64.hpp"
#include "base/text.hpp"
#include "model/record_fields.hpp"

namespace kib::Extensions {

std::string ToBase64(std::string_view text) { return kib::ToBase64(text); }

std::string FromBase64(std::string_view text) { return ToValidUtf8(TryFromBase64(text).value_or("")); }

// The items "a" and "b" become "YQ==,Yg==" before the outer encoding.
std::string ToBase64(const std::vector<std::string>& list) {
  return ToBase64(JoinOr(kNothing, list, ",", kib::ToBase64));
}

void FromBase64(std::vector<std::string>& list, std::string_view pack) {
  const std::string inner = FromBase64(pack);
  list.clear();
  if (inner == kNothing) return;
  for (const std::string_view piece : SplitViews(inner, ',')) list.push_back(FromBase64(piece));
}

std::string ToBase64(const PropertyMap& dictionary) {
  std::vector<std::string> items;
  for (const auto& [key, value] : dictionary) {
    items.push_back(key);
    items.push_back(value);
  }
  return ToBase64(items);
}

void FromBase64(PropertyMap& dictionary, std::string_view pack) {
  std::vector<std::string> items;
  FromBase64(items, pack);
  dictionary.Clear();
  // A last key without a value is dropped: of 5 items, 2 pairs are added.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) dictionary.Add(items[i], std::move(items[i + 1]));
}

}  // namespace kib::Extensions
