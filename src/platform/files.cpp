#include "platform/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;

/// A draft is named after its file, with this and six letters of its own.
constexpr char kDraftMark[] = ".draft-";
constexpr std::size_t kDraftLetters = 6;

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

std::system_error LastError(const char* action, const std::string& path) {
  const int code = errno;
  return {code, std::generic_category(), std::string(action) + " " + path};
}

std::string DataPath(std::string_view relative) {
  static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "kib";
  return root / relative;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string ReadFile(const std::string& path) {
  // Opening a pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) throw LastError("Cannot open", path);
  return ReadOpenFile(file, path);
}

std::string ReadOpenFile(const Descriptor& file, const std::string& path) {
  struct stat status{};
  if (fstat(file.Get(), &status) != 0) throw LastError("Cannot read", path);
  if (!S_ISREG(status.st_mode)) throw std::system_error(EINVAL, std::generic_category(), "Not a regular file: " + path);
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) throw LastError("Cannot read", path);
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes, Survives survives) {
  const fs::path folderPath = fs::absolute(path).parent_path();
  const Descriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) throw LastError("Cannot write", path);
  ReplaceFileIn(folder, fs::path(path).filename(), bytes, survives, path);
}

void ReplaceFileIn(const Descriptor& folder, const std::string& name, std::string_view bytes, Survives survives,
                   const std::string& path) {
  // The draft is made through the open folder, which no link planted on the way since can lead elsewhere.
  std::string draft = "/proc/self/fd/" + std::to_string(folder.Get()) + "/" + name + kDraftMark + "XXXXXX";
  const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file.IsOpen()) throw LastError("Cannot write", path);
  const std::string draftName = draft.substr(draft.rfind('/') + 1);
  const bool written = WriteAll(file, bytes) && (survives == Survives::Kill || fsync(file.Get()) == 0);
  if (written && renameat(folder.Get(), draftName.c_str(), folder.Get(), name.c_str()) == 0) {
    // A new name reaches the disk with its folder, not with its file. Not every file system can be asked for that.
    if (survives == Survives::PowerCut) fsync(folder.Get());
    return;
  }
  const auto error = LastError("Cannot write", path);
  unlinkat(folder.Get(), draftName.c_str(), 0);
  throw std::system_error(error);
}

void KeepToOwner(const std::string& path) {
  // Opened only to be named, so that a file that its owner may not read is kept from the others all the same.
  const Descriptor file(open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status{};
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0) return;
  if (!S_ISREG(status.st_mode) || status.st_nlink != 1) return;
  // This name leads to the file that was opened, and to no link.
  chmod(("/proc/self/fd/" + std::to_string(file.Get())).c_str(), S_IRUSR | S_IWUSR);
}

void RemoveDrafts(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + kDraftMark;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ignored)) {
    const std::string name = entry.path().filename();
    if (name.size() == prefix.size() + kDraftLetters && name.starts_with(prefix)) fs::remove(entry.path(), ignored);
  }
}

}  // namespace kib
