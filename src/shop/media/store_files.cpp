/*
 * Turns the host's listing and the media package into paths and contents. Both go through
 * SplitPath, which refuses unsafe paths and those without a folder, and the results own their
 * strings.
 */
#include "shop/media/store_files.hpp"

#include <optional>

#include "base/text.hpp"
#include "platform/file_storage.hpp"
#include "platform/zip.hpp"

namespace kib {
namespace {

constexpr std::size_t kMostListedLines = 10'000;

std::optional<StorePath> SplitPath(std::string_view path) {
  // Splits at the last slash: "a/b/c.png" gives the directory "a/b" and the file "c.png".
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos || !IsSafePath(path)) return std::nullopt;
  return StorePath{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace

StoreListing ParseStoreListing(std::string_view text) {
  StoreListing listing;
  for (const std::string_view line : SplitViews(text, '\n')) {
    if (!Contains(line, ",")) continue;
    // Faults count towards the limit too, so a listing full of bad lines also ends here.
    if (listing.files.size() + listing.faults.size() == kMostListedLines) {
      listing.faults.emplace_back("The listing is too long");
      break;
    }
    const std::vector<std::string_view> fields = SplitViews(line, ',');
    if (fields.size() < 3) {
      listing.faults.emplace_back("A listed file has no size");
    } else if (const std::optional<StorePath> path = SplitPath(fields[0])) {
      // An unreadable size becomes 0 and the file stays listed.
      listing.files.push_back({*path, TryParseInt(fields[2]).value_or(0)});
    } else {
      listing.faults.emplace_back("A listed path is not that of a file in a media folder");
    }
  }
  return listing;
}

std::vector<PackedFile> UnpackStorePackage(std::string_view archive) {
  std::vector<PackedFile> files;
  for (ZipEntry& entry : ReadZip(archive)) {
    const std::optional<StorePath> path = SplitPath(entry.name);
    // The path was copied from the name before the content is moved out.
    if (path && Contains(entry.name, ".")) files.push_back({*path, std::move(entry.content)});
  }
  return files;
}

}  // namespace kib
