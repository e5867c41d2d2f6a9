/*
 * Turns the poll's text into an ordered map, with an empty map standing for unreadable text.
 */
#include "menu/boards/poll_data.hpp"

#include "base/text.hpp"

namespace kib {
namespace {

constexpr int kMaxKeys = 200;

}  // namespace

PropertyMap ReadPollData(std::string_view text) {
  PropertyMap data;
  for (const std::string_view line : SplitViews(text, '\n')) {
    if (IsBlank(line)) continue;
    const std::size_t keyEnd = line.find(']');
    if (keyEnd == line.npos) return {};
    if (data.Count() == kMaxKeys) break;
    // "[Count1]12" with a trailing carriage return becomes the key "Count1" and the value "12".
    // Lines past the key limit are ignored, not treated as errors.
    const std::string key = Replace(line.substr(0, keyEnd), "[", "");
    if (data.Find(key)) return {};
    data.Set(key, Replace(line.substr(keyEnd + 1), "\r", ""));
  }
  return data;
}

}  // namespace kib
