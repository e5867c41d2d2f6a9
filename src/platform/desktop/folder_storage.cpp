#include "platform/desktop/folder_storage.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/descriptor.hpp"
#include "platform/files.hpp"

// A link below the root is neither a file nor a folder here, and nothing is reached through one, so that nothing
// outside the data folder is read, written or removed. Each name is looked up in a folder that is already open, and
// no lookup follows a link, so a link planted after a look is refused all the same.

namespace kib {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Missing, a link, or no folder on the way: not there to be used, which is no error.
bool IsAbsent(int error) { return error == ENOENT || error == ELOOP || error == ENOTDIR || error == ENXIO; }

/// Opens a folder in an open one, making it first when asked and missing.
Descriptor OpenFolder(int parent, const std::string& name, bool make) {
  Descriptor folder(openat(parent, name.c_str(), kFolderFlags));
  if (!folder.IsOpen() && errno == ENOENT && make) {
    if (mkdirat(parent, name.c_str(), 0777) == 0 || errno == EEXIST) {
      folder = Descriptor(openat(parent, name.c_str(), kFolderFlags));
    }
  }
  return folder;
}

}  // namespace

Descriptor FolderStorage::OpenFolderOf(std::string_view path, bool make) const {
  const std::string safe = Checked(path);
  const std::string file = Locate(safe);
  Descriptor folder = OpenFolder(AT_FDCWD, root_, make);
  for (std::size_t from = 0, slash = 0; folder.IsOpen(); from = slash + 1) {
    slash = safe.find('/', from);
    if (slash == std::string_view::npos) return folder;
    folder = OpenFolder(folder.Get(), std::string(std::string_view(safe).substr(from, slash - from)), make);
    if (!folder.IsOpen() && make && (errno == ENOTDIR || errno == ELOOP || errno == EEXIST)) {
      throw std::system_error(std::make_error_code(std::errc::not_a_directory),
                              fmt::format("Cannot write {}: {} is no folder", file,
                                          JoinPath(root_, std::string_view(safe).substr(0, slash))));
    }
  }
  if (make) throw LastError("Cannot write", file);
  return folder;
}

bool FolderStorage::HasFolder(std::string_view path) const {
  const Descriptor parent = OpenFolderOf(path, false);
  return parent.IsOpen() && OpenFolder(parent.Get(), std::string(LastName(path)), false).IsOpen();
}

std::optional<std::int64_t> FolderStorage::Size(std::string_view path) const {
  const std::string name(LastName(path));
  const std::string file = Locate(path);
  const Descriptor parent = OpenFolderOf(path, false);
  if (!parent.IsOpen()) return {};
  struct stat status{};
  if (fstatat(parent.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (IsAbsent(errno)) return {};
    throw LastError("Cannot read", file);
  }
  if (!S_ISREG(status.st_mode)) return {};
  return static_cast<std::int64_t>(status.st_size);
}

std::optional<std::string> FolderStorage::Read(std::string_view path) const {
  const std::string name(LastName(path));
  const std::string file = Locate(path);
  const Descriptor parent = OpenFolderOf(path, false);
  if (!parent.IsOpen()) return {};
  // Opening a pipe would wait for a writer.
  const Descriptor opened(openat(parent.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.IsOpen()) {
    if (IsAbsent(errno)) return {};
    throw LastError("Cannot open", file);
  }
  struct stat status{};
  if (fstat(opened.Get(), &status) == 0 && !S_ISREG(status.st_mode)) return {};
  return ReadOpenFile(opened, file);
}

void FolderStorage::Write(std::string_view path, std::string_view bytes) {
  // A link in the file's place is replaced, not followed.
  ReplaceFileIn(OpenFolderOf(path, true), std::string(LastName(path)), bytes, Survives::Kill, Locate(path));
}

void FolderStorage::Delete(std::string_view path) {
  const std::string name(LastName(path));
  const std::string file = Locate(path);
  const Descriptor parent = OpenFolderOf(path, false);
  if (!parent.IsOpen()) return;
  struct stat status{};
  if (fstatat(parent.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return;
  if (unlinkat(parent.Get(), name.c_str(), 0) != 0 && errno != ENOENT) throw LastError("Cannot remove", file);
}

}  // namespace kib
