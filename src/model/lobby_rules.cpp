/*
 * Holds the table of the lobby rules with their defaults and ranges, and the functions that look
 * rules up, check values and fill or reset a lobby's properties. The functions work from the one
 * table, so a new entry is found, defaulted and range-checked without further code here. Values
 * are stored in the properties as decimal text.
 */
#include "model/lobby_rules.hpp"

#include <algorithm>
#include <iterator>

#include "base/text.hpp"

namespace kib {
namespace {

using enum RuleKind;

constexpr int kOff = 0;
constexpr int kOn = 1;
constexpr int kEachColor = 4;
// The numbers 1 to 9 in four colors make 36 cards, so `CardPile_Numbers` at its default of 2
// stands for 72. Zeros have rules of their own.
constexpr int kEachNumberAndColor = 9 * kEachColor;

constexpr LobbyRule Range(std::string_view key, int min, int max, int step, int initial) {
  return {.Key = key, .Kind = Slider, .Default = initial, .Min = min, .Max = max, .Step = step};
}

constexpr LobbyRule Pile(std::string_view key, int initial, int cardsPerUnit) {
  constexpr int kMostSets = 10;
  constexpr int kMostSingles = 20;
  // Rules that count single cards go up to 20, those that add a whole set per unit only to 10.
  // `Min` stays 0, so a group can be left out entirely.
  const int max = cardsPerUnit == 1 ? kMostSingles : kMostSets;
  return {.Key = key, .Kind = CardPile, .Default = initial, .Max = max, .CardsPerUnit = cardsPerUnit};
}

// Entries without `Range` or `Pile` keep the initial `Min` of 0 and `Max` of 1, which makes them
// on/off rules. The order is visible outside through `All`, `OfKind` and `Defaults`.
constexpr LobbyRule kRules[] = {
    {"CanWatch", Toggle, kOn},
    {"OneWinner", Toggle, kOff},
    {"AnyTime", Toggle, kOn},
    {"Vok", Toggle, kOn},
    {"StrictMode", Toggle, kOff},
    {"AntiAFK", Toggle, kOff},
    {"SortCards", Toggle, kOn},
    {"Tournament", Toggle, kOff},
    {"FastPick", Toggle, kOff},

    {"7n0", Mode, kOff},
    {"BombMode", Mode, kOff},
    {"Draw2Match", Mode, kOff},
    {"NumberShuffle", Mode, kOff},
    {"Flip", Mode, kOff},
    {"TeamPlay", Mode, kOff},

    Range("TurnTime", 5, 60, 1, 10),
    Range("CardCount", 2, 12, 1, 7),
    Range("WinScore", 50, 500, 10, 100),
    Range("RoundTime", 60, LobbyRules::kEndlessRoundTime, 30, LobbyRules::kEndlessRoundTime),

    {"WildDouble", SpecialCard, kOn},
    {"WildFind0", SpecialCard, kOn},
    {"WildSwitch", SpecialCard, kOn},
    {"WildNumberShuffle", SpecialCard, kOff},
    {"WildWatcher", SpecialCard, kOff},
    {"WildBomb", SpecialCard, kOff},
    {"WildSteal", SpecialCard, kOff},
    {"WildDisarm", SpecialCard, kOff},
    {"WildUnited", SpecialCard, kOff},
    {"WildBlackHole", SpecialCard, kOff},
    {"WildSight", SpecialCard, kOff},
    {"WildFastPick", SpecialCard, kOff},

    Pile("CardPile_Numbers", 2, kEachNumberAndColor),
    Pile("CardPile_Zeros", 1, kEachColor),
    Pile("CardPile_Skips", 2, kEachColor),
    Pile("CardPile_Reverses", 2, kEachColor),
    Pile("CardPile_Draw2s", 2, kEachColor),
    Pile("CardPile_Wilds", 4, 1),
    Pile("CardPile_Draw4s", 4, 1),
    Pile("CardPile_Specials", 1, 1),
    Pile("CardPile_LightNumbers", 2, kEachNumberAndColor),
    Pile("CardPile_DarkNumbers", 2, kEachNumberAndColor),
    Pile("CardPile_LightZeros", 1, kEachColor),
    Pile("CardPile_DarkZeros", 1, kEachColor),
    Pile("CardPile_DarkDraw5", 2, kEachColor),
    Pile("CardPile_DarkDrawColor", 4, 1),
    Pile("CardPile_DarkFlipSide", 2, kEachColor),
    Pile("CardPile_LightFlipSide", 2, kEachColor),
    Pile("CardPile_DarkReverse", 2, kEachColor),
    Pile("CardPile_DarkSkipAll", 2, kEachColor),
    Pile("CardPile_FlipDraw1", 2, kEachColor),
    Pile("CardPile_FlipDraw2", 1, kEachColor),
    Pile("CardPile_FlipLightReverse", 2, kEachColor),
    Pile("CardPile_FlipLightSkip", 2, kEachColor),

    {"Friendly", Status, kOff},
};

}  // namespace

bool LobbyRule::Accepts(std::string_view value) const {
  const auto number = TryParseInt(value);
  // Comparing with the number written out again admits a single spelling: for `TurnTime`, "10"
  // passes, "010" does not, and "61" is out of range. `Step` plays no part, so "55" passes for
  // `WinScore`.
  return number && *number >= Min && *number <= Max && value == std::to_string(*number);
}

int LobbyRule::ValueIn(const PropertyMap& properties) const {
  // The default replaces only text that is no number; a number outside the range moves to the
  // nearer end. For `WinScore`, "600" gives 500 and "abc" gives 100.
  return std::clamp(TryParseInt(properties.GetOr(Key)).value_or(Default), Min, Max);
}

namespace LobbyRules {

std::span<const LobbyRule> All() { return kRules; }

std::vector<LobbyRule> OfKind(RuleKind kind) {
  std::vector<LobbyRule> rules;
  std::ranges::copy_if(kRules, std::back_inserter(rules), [kind](const LobbyRule& rule) { return rule.Kind == kind; });
  return rules;
}

// The pointer leads into the constant table, so it stays valid and must not be deleted.
const LobbyRule* Find(std::string_view key) {
  const LobbyRule* rule = std::ranges::find(kRules, key, &LobbyRule::Key);
  return rule == std::end(kRules) ? nullptr : rule;
}

const LobbyRule& Get(std::string_view key) {
  const LobbyRule* rule = Find(key);
  if (!rule) ThrowMissingKey(key);
  return *rule;
}

PropertyMap Defaults() {
  PropertyMap properties;
  for (const LobbyRule& rule : kRules) properties.Add(rule.Key, std::to_string(rule.Default));
  return properties;
}

bool IsCardPileChanged(const PropertyMap& properties) {
  // Compares through `ValueIn`, so a missing key counts as unchanged.
  return std::ranges::any_of(OfKind(CardPile),
                             [&](const LobbyRule& rule) { return rule.ValueIn(properties) != rule.Default; });
}

void ResetCardPile(PropertyMap& properties) {
  for (const LobbyRule& rule : OfKind(CardPile)) properties.Set(rule.Key, std::to_string(rule.Default));
}

}  // namespace LobbyRules
}  // namespace kib
