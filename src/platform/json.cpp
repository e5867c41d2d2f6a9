/*
 * Turns JSON text into lists and key-value pairs of plain strings, and back. The readers go
 * through Parse, which throws for malformed or deeply nested text, and then convert the tree with
 * ToList, ToDictionary and ToText, which throw when a value has the wrong shape. Both writers end
 * in Write.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kib::Json {
namespace {

using Value = nlohmann::ordered_json;

constexpr int kMaxDepth = 16;

void Require(bool condition, const char* form) {
  if (!condition) throw std::runtime_error(fmt::format("The text is not {}", form));
}

Value Parse(std::string_view json) {
  // Copying a value recurses, so hostile nesting would exhaust the stack.
  const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
    Require(depth <= kMaxDepth, "shallow JSON");
    return true;
  };
  // The last argument turns off the library's own parse exceptions. A syntax error then gives a
  // discarded value, which the next line refuses.
  Value value = Value::parse(json, limitDepth, false);
  Require(!value.is_discarded(), "valid JSON");
  return value;
}

// An indent of -1 keeps everything on one line. Invalid UTF-8 is written as the replacement
// character, where the library's default would be to throw.
std::string Write(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

std::string ToText(const Value& value) {
  Require(value.is_primitive(), "JSON that holds only texts");
  if (value.is_null()) return {};
  // A string loses its quotes and escapes, while other values keep their JSON spelling: 12 gives
  // "12" and true gives "true".
  return value.is_string() ? value.get<std::string>() : Write(value);
}

Dictionary ToDictionary(const Value& value) {
  Require(value.is_object(), "a JSON object");
  Dictionary dictionary;
  for (const auto& [key, item] : value.items()) dictionary.emplace_back(key, ToText(item));
  return dictionary;
}

template <class Item>
std::vector<Item> ToList(const Value& value, Item (*convert)(const Value&)) {
  Require(value.is_array(), "a JSON list");
  std::vector<Item> list;
  for (const auto& item : value) list.push_back(convert(item));
  return list;
}

}  // namespace

List ReadList(std::string_view json) { return ToList(Parse(json), ToText); }

Dictionary ReadDictionary(std::string_view json) { return ToDictionary(Parse(json)); }

std::vector<Dictionary> ReadDictionaries(std::string_view json) { return ToList(Parse(json), ToDictionary); }

std::string ValueOf(const Dictionary& dictionary, std::string_view key) {
  const auto entry = std::ranges::find(dictionary, key, &Dictionary::value_type::first);
  return entry == dictionary.end() ? std::string() : entry->second;
}

std::string WriteList(const List& list) { return Write(list); }

std::string WriteDictionary(const Dictionary& dictionary) {
  // Made an object from the start, since an empty dictionary would otherwise be written as null
  // instead of {}.
  Value object = Value::object();
  // A repeated key keeps its first place but takes the last text: a=1, b=2, a=3 gives
  // {"a":"3","b":"2"}.
  for (const auto& [key, text] : dictionary) object[key] = text;
  return Write(object);
}

}  // namespace kib::Json
