/*
 * Cleans and judges what clients type: names, avatar numbers, chat lines and the admin login line.
 * Only AcceptedName refuses an unfit text; OneLine repairs what it is given.
 */
#include "standin/accounts/names.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/random.hpp"
#include "base/text.hpp"

namespace kib::standin {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 24;
constexpr int kLastPersonAvatar = 54;

}  // namespace

std::optional<std::string> AcceptedName(std::string_view wanted) {
  // One character over the limit is kept, so that a 30-letter word is cut to 25 and refused, not
  // silently shortened to 24.
  std::string name = OneLine(wanted, kLongestName + 1);
  const bool fits = Length(name) >= kShortestName && Length(name) <= kLongestName;
  if (!fits || Contains(name, "<") || EqualsIgnoringCase(name, kWinAnnouncer)) return std::nullopt;
  return name;
}

std::string FallbackName(Random& random) { return fmt::format("Player{}", random.Int(1000, 10000)); }

int AcceptedAvatar(int wanted) { return wanted >= 0 && wanted <= kLastPersonAvatar ? wanted : 0; }

std::string OneLine(std::string_view text, int longest) {
  std::string line = Substring(Trim(text), 0, longest);
  // The byte is taken as unsigned because the bytes of non-ASCII UTF-8 letters would be negative
  // as signed chars and turn into spaces. The second trim removes spaces that the cut or this
  // replacement leaves at the ends.
  std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
  return Trim(line);
}

std::optional<std::string> OfferedAdminPass(std::string_view line) {
  constexpr std::string_view kLoginWord = "/login";
  if (!EqualsIgnoringCase(line.substr(0, kLoginWord.size()), kLoginWord)) return std::nullopt;
  return Trim(line.substr(kLoginWord.size()));
}

}  // namespace kib::standin
