#pragma once

#include <string>

namespace kib {

/// One language that the options window offers.
struct LanguageOption {
  std::string Name;
  /// The id of the flag's picture on the web host.
  std::string Flag;
  std::string LanguageCode;
};

}  // namespace kib
