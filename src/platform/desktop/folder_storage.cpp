#include "platform/desktop/folder_storage.hpp"

#include <filesystem>

#include "platform/files.hpp"

namespace kib {

namespace fs = std::filesystem;

bool FolderStorage::HasFolder(std::string_view path) const { return fs::is_directory(Locate(path)); }

std::optional<std::int64_t> FolderStorage::Size(std::string_view path) const {
  const std::string file = Locate(path);
  if (!fs::is_regular_file(file)) return {};
  return static_cast<std::int64_t>(fs::file_size(file));
}

std::optional<std::string> FolderStorage::Read(std::string_view path) const {
  const std::string file = Locate(path);
  if (!fs::is_regular_file(file)) return {};
  return ReadFile(file);
}

void FolderStorage::Write(std::string_view path, std::string_view bytes) {
  const fs::path file = Locate(path);
  fs::create_directories(file.parent_path());
  ReplaceFile(file, bytes);
}

void FolderStorage::Delete(std::string_view path) {
  const std::string file = Locate(path);
  if (fs::is_regular_file(file)) fs::remove(file);
}

}  // namespace kib
