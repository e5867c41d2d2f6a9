/*
 * Reads the same bytes once as a store listing and once as a package, and requires every path
 * found to stay inside the data folder.
 */
#include <filesystem>
#include <stdexcept>

#include "base/text.hpp"
#include "shop/media/store_files.hpp"
#include "tests/fuzz/fuzzer.hpp"

namespace kib {
namespace {

void CheckPath(const StorePath& path) {
  const std::string full = (std::filesystem::path("/data") / path.Full()).lexically_normal();
  // Normalising resolves "..": "a/../../x" would become "/x" and no longer match the joined text.
  Require(full == "/data/" + path.Full() && !Contains(full, {"\0", 1}), "every path stays inside the data folder");
  Require(!path.directory.empty() && !path.fileName.empty(), "every file has a folder and a name");
}

std::vector<PackedFile> UnpackOrRefuse(std::string_view archive) {
  try {
    return UnpackStorePackage(archive);
  } catch (const std::runtime_error&) {
    // A refused package counts as one without files.
    return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const ListedFile& file : ParseStoreListing(AsText(data, size)).files) CheckPath(file.path);
  for (const PackedFile& file : UnpackOrRefuse(AsText(data, size))) CheckPath(file.path);
  return 0;
}

}  // namespace kib
