#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// The result of the last round.
class WinnersSession {
 public:
  /// Throws when the winners are missing or not numbers.
  void Deserialize(std::string_view base64);
  std::string Serialize() const;

  /// The match is over, not only the round.
  bool Finished = false;
  /// The slots that won the round; empty when nobody did.
  std::vector<int> WinnersOfRound;
};

}  // namespace kib
