#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"

/// Texts, lists and dictionaries packed into one line of a message.
namespace kib::Extensions {

std::string ToBase64(std::string_view text);
/// Never fails: what is not base64 gives the empty text, and bytes that are not UTF-8 become U+FFFD.
std::string FromBase64(std::string_view text);

std::string ToBase64(const std::vector<std::string>& list);
/// Replaces the list's items. An empty or invalid pack gives one empty item.
void FromBase64(std::vector<std::string>& list, std::string_view pack);

std::string ToBase64(const PropertyMap& dictionary);
/// Replaces the dictionary's entries. A repeated key throws; the entries before it stay.
void FromBase64(PropertyMap& dictionary, std::string_view pack);

}  // namespace kib::Extensions
