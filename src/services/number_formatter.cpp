/*
 * Picks the largest unit that fits the amount and rounds to hundredths of it.
 */
#include "services/number_formatter.hpp"

#include <array>
#include <cmath>

#include "base/text.hpp"

namespace kib::NumberFormatter {

std::string numberFormat(std::int64_t money) {
  constexpr std::array suffixes{"", "K", "M", "B", "T", "Q"};
  constexpr std::int64_t kStep = 1000;
  // Negative amounts of any size leave here too, written in full.
  if (money < kStep) return std::to_string(money);

  std::size_t suffix = 0;
  std::int64_t unit = 1;
  for (; suffix + 1 < suffixes.size() && unit * kStep <= money; ++suffix) unit *= kStep;
  // For 1234567 the unit is 1000000, so 123.4567 hundredths round to 123 and give 1.23M.
  const double hundredths = std::nearbyint(static_cast<double>(money) / (static_cast<double>(unit) / 100));
  return FormatFloat(hundredths / 100) + suffixes[suffix];
}

}  // namespace kib::NumberFormatter
