#include "platform/desktop/folder_storage.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/files.hpp"

// A link below the root is neither a file nor a folder here, and nothing is reached through one, so that nothing
// outside the data folder is read, written or removed.

namespace kib {
namespace {

namespace fs = std::filesystem;

/// What a name is, seen without following a link.
fs::file_type TypeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type();
}

/// The root and each folder below it on the way to a safe path, the root first.
std::vector<fs::path> FoldersOnTheWay(const std::string& root, std::string_view path) {
  std::vector<fs::path> folders{root};
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
    folders.push_back(JoinPath(root, path.substr(0, slash)));
  }
  return folders;
}

bool IsFolder(const fs::path& path) { return TypeOf(path) == fs::file_type::directory; }

}  // namespace

bool FolderStorage::Reachable(std::string_view path) const {
  return std::ranges::all_of(FoldersOnTheWay(root_, Checked(path)), IsFolder);
}

bool FolderStorage::HasFolder(std::string_view path) const { return Reachable(path) && IsFolder(Locate(path)); }

std::optional<std::int64_t> FolderStorage::Size(std::string_view path) const {
  const std::string file = Locate(path);
  if (!Reachable(path) || TypeOf(file) != fs::file_type::regular) return {};
  return static_cast<std::int64_t>(fs::file_size(file));
}

std::optional<std::string> FolderStorage::Read(std::string_view path) const {
  const std::string file = Locate(path);
  if (!Reachable(path) || TypeOf(file) != fs::file_type::regular) return {};
  return ReadFile(file);
}

void FolderStorage::Write(std::string_view path, std::string_view bytes) {
  const std::string file = Locate(path);
  for (const fs::path& folder : FoldersOnTheWay(root_, path)) {
    const fs::file_type type = TypeOf(folder);
    if (type == fs::file_type::not_found) {
      fs::create_directory(folder);
    } else if (type != fs::file_type::directory) {
      throw std::system_error(std::make_error_code(std::errc::not_a_directory),
                              fmt::format("Cannot write {}: {} is no folder", file, folder.string()));
    }
  }
  // A link in the file's place is replaced, not followed.
  ReplaceFile(file, bytes);
}

void FolderStorage::Delete(std::string_view path) {
  const std::string file = Locate(path);
  if (!Reachable(path)) return;
  const fs::file_type type = TypeOf(file);
  if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(file);
}

}  // namespace kib
