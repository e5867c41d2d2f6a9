/*
 * Unpacks an archive held in memory into strings, within limits on entry count and total size.
 * `ReadZip` has `Open` wrap the bytes, then gives `Unpack` what is left of the allowance for each
 * entry. A failure in either throws, so no partial list is returned.
 */
#include "platform/zip.hpp"

#include <array>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "platform/file_storage.hpp"

namespace kib {
namespace {

constexpr zip_int64_t kMaxEntries = 10'000;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void ThrowDamaged() { throw std::runtime_error("The archive is damaged"); }
[[noreturn]] void ThrowTooLarge() { throw std::runtime_error("The archive is too large"); }

Archive Open(std::string_view bytes) {
  // The 0 leaves the bytes with the caller, uncopied, so they must outlive the archive.
  zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  if (!source) ThrowDamaged();
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) {
    // A failed open leaves the source to be freed here; a successful one hands it to the archive.
    zip_source_free(source);
    ThrowDamaged();
  }
  return archive;
}

// The size that an entry declares may be a lie, so the bytes are counted as they come.
std::string Unpack(zip_t* archive, zip_int64_t index, std::size_t maxBytes) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) ThrowDamaged();
  std::string content;
  std::array<char, 1 << 16> block;
  while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
    if (count < 0) ThrowDamaged();
    content.append(block.data(), count);
    if (content.size() > maxBytes) ThrowTooLarge();
  }
  return content;
}

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxBytes) {
  const Archive zip = Open(archive);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count > kMaxEntries) ThrowTooLarge();
  std::vector<ZipEntry> entries;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(zip.get(), index, 0);
    if (!name || !IsSafePath(name)) continue;
    entries.push_back({name, Unpack(zip.get(), index, maxBytes)});
    // This cannot wrap below zero, as `Unpack` throws past the limit: 100 allowed and 30 unpacked
    // leave 70.
    maxBytes -= entries.back().content.size();
  }
  return entries;
}

}  // namespace kib
