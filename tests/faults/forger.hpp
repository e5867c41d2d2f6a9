#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/random.hpp"
#include "model/rjm_message.hpp"

namespace kib {

/// Makes the messages of a hostile host: from nothing, and by damaging real ones down to their innermost fields.
class Forger {
 public:
  explicit Forger(std::uint64_t seed) : random_(seed) {}

  void Learn(RJMMessage real);
  /// The real messages with this command, oldest first.
  const std::vector<RJMMessage>& Learned(const std::string& command) { return real_[command]; }

  /// The plainly wrong forms of the command, and `count` random ones.
  std::vector<RJMMessage> Forge(const std::string& command, int count);
  /// One field, however deep, is spoilt; or a list is cut short or made very long.
  std::string Damage(const std::string& text);

 private:
  RJMMessage Invent(const std::string& command);
  RJMMessage Damage(RJMMessage message);
  std::vector<std::string> Damage(std::vector<std::string> fields);
  /// Leaves the text readable, with about one number in `rarity` out of its range.
  std::string SkewNumbers(const std::string& text, int rarity);
  std::string OddNumber();
  std::string OddText();
  std::string RealLine();
  bool OneIn(int count) { return random_.Int(0, count) == 0; }

  Random random_;
  std::map<std::string, std::vector<RJMMessage>> real_;
  std::vector<std::string> learnedCommands_;
};

}  // namespace kib
