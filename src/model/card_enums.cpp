/*
 * Translates card types and colors to their protocol names and back, and sorts the types into
 * wild, any-color and numbered ones. Both directions use the same two name tables, in which a
 * name's position is the value of its enum member. The tables and the range checks in `IsWild`
 * therefore depend on the order of the enums.
 */
#include "model/card_enums.hpp"

#include <algorithm>
#include <span>

namespace kib {
namespace {

// Has to follow the order of `QXCardType`. Too many names do not compile, but a name left out goes
// unnoticed: the later ones move down by one and the last entry becomes an empty string.
constexpr std::string_view kTypeNames[kCardTypeCount] = {"Number",
                                                         "Draw2",
                                                         "Reverse",
                                                         "Skip",
                                                         "Wild",
                                                         "WildDraw4",
                                                         "WildDouble",
                                                         "WildFind0",
                                                         "WildSwitch",
                                                         "FlipDarkNum",
                                                         "FlipDarkDraw5",
                                                         "FlipDarkDrawColor",
                                                         "FlipDarkFlipSide",
                                                         "FlipDarkReverse",
                                                         "FlipDarkSkipAll",
                                                         "FlipLightDraw1",
                                                         "FlipLightDraw2",
                                                         "FlipLightFlipSide",
                                                         "WildNumberShuffle",
                                                         "WildWatcher",
                                                         "WildBomb",
                                                         "WildSteal",
                                                         "WildDisarm",
                                                         "WildUnited",
                                                         "WildBlackHole",
                                                         "WildSight",
                                                         "WildFastPick"};
constexpr std::string_view kColorNames[] = {"Green", "Red", "Blue", "Yellow", "Undefined"};

std::string NameOf(std::span<const std::string_view> names, int value) {
  // A negative value turns into a huge index, so the one comparison below catches both ends: 30
  // gives "30" and -1 gives "-1".
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? std::string(names[index]) : std::to_string(value);
}

template <class Enum>
std::optional<Enum> ValueOf(std::span<const std::string_view> names, std::string_view name) {
  // The match is exact, including upper and lower case. "Skip" is found at position 3 and becomes
  // `Skip`, while a number written by `NameOf` for an unnamed value is not read back.
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string ToString(QXCardType type) { return NameOf(kTypeNames, static_cast<int>(type)); }
std::string ToString(QXCardColor color) { return NameOf(kColorNames, static_cast<int>(color)); }
std::optional<QXCardType> TryParseCardType(std::string_view name) { return ValueOf<QXCardType>(kTypeNames, name); }
std::optional<QXCardColor> TryParseCardColor(std::string_view name) { return ValueOf<QXCardColor>(kColorNames, name); }

bool IsWild(QXCardType type) {
  using enum QXCardType;
  // The wild types form two blocks of the enum, 4 to 8 and 18 to 26, with the `Flip` types between
  // them. A type inserted into either block becomes wild without any change here.
  return (type >= Wild && type <= WildSwitch) || (type >= WildNumberShuffle && type <= WildFastPick);
}

bool GoesOnAnyColor(QXCardType type) {
  return IsWild(type) || type == QXCardType::FlipDarkDrawColor || type == QXCardType::FlipLightDraw2;
}

bool IsNumbered(QXCardType type) { return type == QXCardType::Number || type == QXCardType::FlipDarkNum; }

}  // namespace kib
