/*
 * Turns the lobby's raw properties into rule values, with LobbyRules supplying the definition of
 * each key.
 */
#include "standin/rules/rule_set.hpp"

#include "model/lobby_rules.hpp"

namespace kib::standin {

int RuleSet::Value(std::string_view key) const { return LobbyRules::Get(key).ValueIn(properties_); }

std::optional<int> RuleSet::RoundSeconds() const {
  const int seconds = Value("RoundTime");
  // A RoundTime of kEndlessRoundTime or more means no limit.
  return seconds < LobbyRules::kEndlessRoundTime ? std::optional(seconds) : std::nullopt;
}

std::vector<QXCardType> RuleSet::SpecialCards() const {
  std::vector<QXCardType> types;
  for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::SpecialCard)) {
    // The key of a special card rule must also parse as a card type, or value() throws.
    if (IsOn(rule.Key)) types.push_back(TryParseCardType(rule.Key).value());
  }
  return types;
}

}  // namespace kib::standin
