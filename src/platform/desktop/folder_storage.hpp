#pragma once

#include "platform/file_storage.hpp"

namespace kib {

/// File storage below one folder on disk. A link in it is neither a file nor a folder, and is never followed.
class FolderStorage : public FileStorage {
 public:
  explicit FolderStorage(std::string root) : root_(std::move(root)) {}

  bool HasFolder(std::string_view path) const override;
  std::optional<std::int64_t> Size(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  void Delete(std::string_view path) override;

 private:
  std::string Locate(std::string_view path) const { return JoinPath(root_, Checked(path)); }
  /// True when the root and every folder on the way to the path are folders, and none is a link.
  bool Reachable(std::string_view path) const;

  std::string root_;
};

}  // namespace kib
