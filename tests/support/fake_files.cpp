/*
 * Keeps files in a map from checked path to bytes, and throws on reads or writes while the
 * matching flag is set.
 */
#include "tests/support/fake_files.hpp"

#include <stdexcept>

namespace kib {
namespace {

void FailIf(bool broken) {
  if (broken) throw std::runtime_error("The storage is broken");
}

}  // namespace

bool FakeFiles::HasFolder(std::string_view path) const {
  // Folders aren't stored; one exists while some file lies below it. The slash keeps "ab/c" from
  // counting as part of "a".
  const std::string prefix = Checked(path) + '/';
  const auto next = contents.lower_bound(prefix);
  return next != contents.end() && next->first.starts_with(prefix);
}

std::optional<std::int64_t> FakeFiles::Size(std::string_view path) const {
  // Goes through Read, so `failReads` breaks it too.
  const auto bytes = Read(path);
  if (!bytes) return {};
  return std::ssize(*bytes);
}

std::optional<std::string> FakeFiles::Read(std::string_view path) const {
  FailIf(failReads);
  const auto file = contents.find(Checked(path));
  if (file == contents.end()) return {};
  return file->second;
}

void FakeFiles::Write(std::string_view path, std::string_view bytes) {
  FailIf(failWrites);
  contents[Checked(path)] = bytes;
}

void FakeFiles::Delete(std::string_view path) {
  FailIf(failWrites);
  contents.erase(Checked(path));
}

}  // namespace kib
