#pragma once

#include <cstdint>
#include <string>

namespace kib::NumberFormatter {

/// A count in short form: "999", "1.5K", "1.23M".
std::string numberFormat(std::int64_t money);

}  // namespace kib::NumberFormatter
