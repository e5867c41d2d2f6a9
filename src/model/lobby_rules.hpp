#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"

namespace kib {

enum class RuleKind {
  /// On or off.
  Toggle,
  /// On or off, and changes how the game is played.
  Mode,
  /// A whole number.
  Slider,
  /// On or off; the key is the name of the card's type.
  SpecialCard,
  /// How often a group of cards is in the draw pile.
  CardPile,
  /// On or off, but set through a request of its own.
  Status,
};

/// One key of a lobby's properties, with the values that it may take.
struct LobbyRule {
  /// Whether `value` is a number of the range, written as the protocol writes it.
  bool Accepts(std::string_view value) const;
  /// The rule's value in these properties, kept within the range; the default when it is missing or no number.
  int ValueIn(const PropertyMap& properties) const;

  std::string_view Key;
  RuleKind Kind;
  int Default = 0;
  int Min = 0;
  int Max = 1;
  /// What a slider snaps to.
  int Step = 1;
  /// For a card-pile rule, the cards that each unit of its value adds.
  int CardsPerUnit = 1;
};

/// The rules that a lobby has, for the lobby screen, the rules editor and the host alike.
namespace LobbyRules {

/// The round time that stands for no limit.
inline constexpr int kEndlessRoundTime = 900;

/// In the order in which a lobby text carries them, which for the card pile is also the order of its window's rows.
std::span<const LobbyRule> All();
std::vector<LobbyRule> OfKind(RuleKind kind);
/// Null for a key that is no rule.
const LobbyRule* Find(std::string_view key);
/// Throws for a key that is no rule.
const LobbyRule& Get(std::string_view key);

/// Every rule at its default.
PropertyMap Defaults();
bool IsCardPileChanged(const PropertyMap& properties);
void ResetCardPile(PropertyMap& properties);

}  // namespace LobbyRules
}  // namespace kib
