#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The few JSON forms that the game exchanges. Writers put in no blanks. Readers throw for a text that is not of the
/// form; where a text is due they take a number or flag as it is written, and null as the empty text.
namespace kib::Json {

using List = std::vector<std::string>;
/// Keys and values in their order.
using Dictionary = std::vector<std::pair<std::string, std::string>>;

List ReadList(std::string_view json);
Dictionary ReadDictionary(std::string_view json);
std::vector<Dictionary> ReadDictionaries(std::string_view json);

/// The empty text for a missing key.
std::string ValueOf(const Dictionary& dictionary, std::string_view key);

std::string WriteList(const List& list);
std::string WriteDictionary(const Dictionary& dictionary);

}  // namespace kib::Json
