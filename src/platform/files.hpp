#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// Where a built-in asset lies, such as `DataPath("sounds/click.wav")`.
std::string DataPath(std::string_view relative);

bool FileExists(const std::string& path);

/// The names of the files directly inside a folder, sorted; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

/// Throws when the file cannot be read.
std::string ReadFile(const std::string& path);

/// Leaves the old file or the whole new one, whenever the program is killed. Only the owner can read it.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kib
