/*
 * Checks the generated pictures, flags and store package against the catalogue and against each
 * other. The pictures are decoded for their size and compared byte by byte, so the files have to
 * be in the share folder before the tests run.
 */
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "catalogue/props.hpp"
#include "tests/media/share_folder.hpp"

namespace kib {
namespace {

std::string Bytes(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, not an error.
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

// A picture that cannot be loaded counts as 0 by 0, so it fails the comparison of sizes instead of
// crashing.
std::pair<int, int> PictureSize(const std::filesystem::path& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()), SDL_FreeSurface);
  return picture ? std::pair(picture->w, picture->h) : std::pair(0, 0);
}

TEST(StoreMedia, EveryBackAndBarOfTheCatalogueHasAPictureOfItsOwn) {
  Props::Load();
  std::set<std::string> seen;
  const auto expectPicture = [&](const std::string& name, std::pair<int, int> size) {
    const auto path = Shared("kib-standin/media/" + name + ".bytes");
    EXPECT_EQ(PictureSize(path), size) << name;
    // One set serves backs and bars alike, so a bar may not repeat a back either.
    EXPECT_TRUE(seen.insert(Bytes(path)).second) << name << " repeats another picture";
  };
  for (const ShopItem& item : Props::ShopItems) {
    if (item.Category == ShopCategory::kCards) expectPicture("Cards/" + std::to_string(item.Index), {254, 372});
    if (item.Category == ShopCategory::kPlayerBar && !item.Data.empty()) {
      // The name ends at the first semicolon: "a;b" asks for PlayerBars/a. Without a semicolon the
      // whole text is the name.
      expectPicture("PlayerBars/" + item.Data.substr(0, item.Data.find(';')), {400, 112});
    }
  }
}

TEST(StoreMedia, TheBuiltInFallbackIsTheStoresDefaultBack) {
  EXPECT_EQ(Bytes(Shared("kib/art/backs/0.png")), Bytes(Shared("kib-standin/media/Cards/0.bytes")));
}

TEST(StoreMedia, ThePackageHoldsEveryFileAtItsSize) {
  // Closing with zip_discard leaves the archive as it is on disk.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> package(
      zip_open(Shared("kib-standin/storemaster.zip").c_str(), ZIP_RDONLY, nullptr), zip_discard);
  ASSERT_TRUE(package);
  const auto media = Shared("kib-standin/media");
  for (const auto& file : std::filesystem::recursive_directory_iterator(media)) {
    if (file.is_directory()) continue;
    zip_stat_t entry;
    // Entries are named relative to the media folder, as in Cards/0.bytes. Entries without a file
    // in the folder go unnoticed.
    ASSERT_EQ(zip_stat(package.get(), file.path().lexically_relative(media).c_str(), 0, &entry), 0) << file;
    // The entry's size is the uncompressed one, so it can be compared with the file.
    EXPECT_EQ(entry.size, file.file_size()) << file;
  }
}

TEST(StoreMedia, OnlyCountriesHaveFlags) {
  EXPECT_NE(Bytes(Shared("kib-standin/flags/de.png")), Bytes(Shared("kib-standin/flags/gb.png")));
  EXPECT_FALSE(std::filesystem::exists(Shared("kib-standin/flags/qq.png")));
}

}  // namespace
}  // namespace kib
