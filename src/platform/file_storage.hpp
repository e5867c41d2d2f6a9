#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kib {

/// True for names joined by "/". Absolute paths, "..", backslashes and control characters are not safe.
bool IsSafePath(std::string_view path);

/// "directory/name", or only the name when the directory is empty.
std::string JoinPath(std::string_view directory, std::string_view name);

/// The folder of downloaded media. Every operation throws for a path that is not safe and for a storage error.
class FileStorage {
 public:
  virtual ~FileStorage() = default;

  virtual bool HasFolder(std::string_view path) const = 0;
  /// None for a missing file.
  virtual std::optional<std::int64_t> Size(std::string_view path) const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// Makes missing folders, and replaces the file in one step.
  virtual void Write(std::string_view path, std::string_view bytes) = 0;
  /// A missing file is no error.
  virtual void Delete(std::string_view path) = 0;

 protected:
  static std::string Checked(std::string_view path);
};

}  // namespace kib
