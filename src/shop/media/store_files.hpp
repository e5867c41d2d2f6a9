#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// Where one of the shop's media files lies below the data folder, and below the web host's store.
struct StorePath {
  std::string directory;
  std::string fileName;

  std::string Full() const { return directory + '/' + fileName; }
};

struct ListedFile {
  StorePath path;
  std::int64_t size = 0;
};

struct StoreListing {
  std::vector<ListedFile> files;
  /// What was wrong with each line that was skipped.
  std::vector<std::string> faults;
};

struct PackedFile {
  StorePath path;
  std::string content;
};

/// Reads lines of "path,anything,size". It never throws, and every path it gives stays inside the data folder.
StoreListing ParseStoreListing(std::string_view text);

/// The files of the media package that lie in a folder and have a safe name. Throws for a damaged or oversized one.
std::vector<PackedFile> UnpackStorePackage(std::string_view archive);

}  // namespace kib
