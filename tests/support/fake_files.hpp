#pragma once

#include <map>

#include "platform/file_storage.hpp"

namespace kib {

/// File storage in memory, which can be made to fail.
class FakeFiles : public FileStorage {
 public:
  bool HasFolder(std::string_view path) const override;
  std::optional<std::int64_t> Size(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  void Delete(std::string_view path) override;

  std::map<std::string, std::string> contents;
  bool failReads = false;
  bool failWrites = false;
};

}  // namespace kib
