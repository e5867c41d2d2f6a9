#pragma once

#include <string>

namespace kib {

/// A round's length in words: "2 MINUTES", "1 M 30 S", or the text for an endless round. Hours are dropped. `mark`, if
/// given, dresses each number.
std::string TimeText(int totalSeconds, std::string (*mark)(const std::string& number) = nullptr);

}  // namespace kib
