#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kib {

/// A word that the server gives for a refusal, and the key of the text that explains it.
struct ReasonText {
  std::string_view word;
  std::string_view key;
};

/// The translation for `reason`. An unknown word goes into the "%1" of `otherKey`, or without one stays as it came.
std::string ExplainReason(std::string_view reason, std::span<const ReasonText> known, std::string_view otherKey = {});

}  // namespace kib
