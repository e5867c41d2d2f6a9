#pragma once

#include "platform/file_storage.hpp"

namespace kib {

class Descriptor;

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
  /// The folder that holds the path's last name, reached from the root through folders that are no links. When one
  /// is missing it is made if asked, else the folder given is not open; one that is no folder is an error only when
  /// making.
  Descriptor OpenFolderOf(std::string_view path, bool make) const;

  std::string root_;
};

}  // namespace kib
