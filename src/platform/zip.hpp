#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kib {

struct ZipEntry {
  /// The full name, with "/" between folders.
  std::string name;
  std::string content;
};

/// The files of an archive, without its folders and without names that are not safe paths.
/// Throws for a damaged archive, and for one that unpacks to more than `maxBytes` in all.
std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxBytes = std::size_t{256} << 20);

}  // namespace kib
