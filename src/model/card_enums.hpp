#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kib {

/// The kind of a card's face. The values travel in messages, and the names are keys of lobby rules.
enum class QXCardType {
  Number,
  Draw2,
  Reverse,
  Skip,
  Wild,
  WildDraw4,
  WildDouble,
  WildFind0,
  WildSwitch,
  FlipDarkNum,
  FlipDarkDraw5,
  FlipDarkDrawColor,
  FlipDarkFlipSide,
  FlipDarkReverse,
  FlipDarkSkipAll,
  FlipLightDraw1,
  FlipLightDraw2,
  FlipLightFlipSide,
  WildNumberShuffle,
  WildWatcher,
  WildBomb,
  WildSteal,
  WildDisarm,
  WildUnited,
  WildBlackHole,
  WildSight,
  WildFastPick,
};

inline constexpr int kCardTypeCount = static_cast<int>(QXCardType::WildFastPick) + 1;

/// Both sides of the two-sided deck use the same four values. Wild faces have none.
enum class QXCardColor { Green, Red, Blue, Yellow, Undefined };

/// Where a card's view is.
enum class QXCardState { InPile = -1, InHolder, InHolderHovered, OnTable };

/// The member's name, which is also its word in the protocol; the number for a value that has none.
std::string ToString(QXCardType type);
std::string ToString(QXCardColor color);
std::optional<QXCardType> TryParseCardType(std::string_view name);
std::optional<QXCardColor> TryParseCardColor(std::string_view name);

/// The types whose names begin with "Wild".
bool IsWild(QXCardType type);
/// The wild types and the two faces of the two-sided deck that likewise go on any card.
bool GoesOnAnyColor(QXCardType type);
/// `Number` and `FlipDarkNum`.
bool IsNumbered(QXCardType type);

}  // namespace kib
