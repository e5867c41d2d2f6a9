/*
 * Fills the pattern of a version 4 GUID with random digits and appends the program's running time
 * to the millisecond.
 */
#include "model/local/qx_id.hpp"

#include <chrono>

#include <fmt/format.h>

#include "base/random.hpp"

namespace kib::QXID {
namespace {

const auto kProgramStart = std::chrono::steady_clock::now();

}  // namespace

std::string Unique() {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // A picked digit is never an x or a y, so the second test cannot replace it again.
    if (digit == 'x') digit = Random::Shared().Pick(kHexDigits);
    if (digit == 'y') digit = Random::Shared().Pick(kVariantDigits);
  }
  const std::chrono::duration<double> running = std::chrono::steady_clock::now() - kProgramStart;
  return fmt::format("{}_{:.3f}", guid, running.count());
}

}  // namespace kib::QXID
