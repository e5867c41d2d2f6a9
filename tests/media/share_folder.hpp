#pragma once

#include <filesystem>

namespace kib {

/// A generated file or folder, in the share folder beside the test program's own.
inline std::filesystem::path Shared(const std::filesystem::path& path) {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / path;
}

}  // namespace kib
