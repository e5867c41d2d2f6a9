#pragma once

#include <zip.h>

#include "platform/files.hpp"
#include "platform/zip.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib {

/// The bytes of an archive with these entries, whatever their names. For tests that link libzip.
inline std::string MakeZip(const std::vector<ZipEntry>& entries) {
  const TempFolder folder;
  const std::string file = folder / "made.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content] : entries) {
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  }
  zip_close(archive);
  return ReadFile(file);
}

}  // namespace kib
