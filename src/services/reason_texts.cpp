/*
 * Looks a refusal word up in the caller's table by exact, case-sensitive match, where the first of
 * two equal entries wins.
 */
#include "services/reason_texts.hpp"

#include <algorithm>

#include "services/translator.hpp"

namespace kib {

std::string ExplainReason(std::string_view reason, std::span<const ReasonText> known, std::string_view otherKey) {
  const auto found = std::ranges::find(known, reason, &ReasonText::word);
  if (found != known.end()) return Translator::Get(found->key);
  return otherKey.empty() ? std::string(reason) : Translator::Get(otherKey, reason);
}

}  // namespace kib
