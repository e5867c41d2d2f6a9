#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kib::standin {

/// The secrets in the data folder. Those that are missing, or certificates that have run out, are made anew.
struct Credentials {
  explicit Credentials(const std::filesystem::path& dataDir);

  std::filesystem::path authorityFile;
  /// The server's certificate, followed by its key.
  std::filesystem::path serverFile;
  std::string passPhrase;
  std::string adminPass;
};

/// Replaces the file in one step, readable by its owner alone.
void WritePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace kib::standin
