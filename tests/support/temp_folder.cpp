/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "tests/support/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>

namespace kib {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kib-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failure there instead of throwing out of the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kib
