/*
 * Judges paths by their text alone, without a look at the disk, and joins names with a slash.
 */
#include "platform/file_storage.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace kib {

bool IsSafePath(std::string_view path) {
  if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
  // The added slashes let one search cover both ends too: "/a" becomes "//a/", "a/.." becomes
  // "/a/../" and the empty path becomes "//", so all three are refused.
  const std::string enclosed = fmt::format("/{}/", path);
  return std::ranges::none_of(std::array{"//", "/./", "/../"},
                              [&](const char* part) { return enclosed.find(part) != std::string::npos; });
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  if (directory.empty() || directory.ends_with('/')) return fmt::format("{}{}", directory, name);
  return fmt::format("{}/{}", directory, name);
}

std::string FileStorage::Checked(std::string_view path) {
  if (!IsSafePath(path)) throw std::invalid_argument(fmt::format("'{}' is not a path inside the media folder", path));
  return std::string(path);
}

}  // namespace kib
