/*
 * Puts a number of seconds into words; only the endless round and whole minutes go through the
 * translator, while the M and S forms are fixed.
 */
#include "widgets/time_text.hpp"

#include <fmt/format.h>

#include "model/lobby_rules.hpp"
#include "services/translator.hpp"

namespace kib {

std::string TimeText(int totalSeconds, std::string (*mark)(const std::string& number)) {
  const auto number = [mark](int value) { return mark ? mark(std::to_string(value)) : std::to_string(value); };
  // 3700 seconds give 1 minute, and 40 seconds below.
  const int minutes = totalSeconds / 60 % 60;
  const int seconds = totalSeconds % 60;
  if (minutes == LobbyRules::kEndlessRoundTime / 60) return Translator::Get("TIME_ENDLESS_ROUND");
  // 45 seconds give " 45 S" with its leading blank; without minutes and seconds the text is empty.
  if (minutes <= 0) return seconds > 0 ? fmt::format(" {} S", number(seconds)) : "";
  if (seconds > 0) return fmt::format("{} M {} S", number(minutes), number(seconds));
  return number(minutes) + " " + (minutes == 1 ? Translator::Get("ONE_MINUTE") : Translator::Get("MORE_MINUTES"));
}

}  // namespace kib
