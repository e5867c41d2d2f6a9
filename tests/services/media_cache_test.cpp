/*
 * Checks the media cache against fake storage and a fake web host. A picture lookup answers at
 * once, with a built-in picture while no usable file exists, whereas a sound request answers
 * through one of two callbacks. The fixture collects those answers in clips and failures, so a
 * test first loads, then runs frames, and then counts.
 */
#include "platform/bitmap.hpp"
#include "services/texture_downloader.hpp"
#include "tests/harness/client_test.hpp"

namespace kib {
namespace {

class MediaCacheTest : public ClientTest {
 protected:
  void Load(const std::string& file) {
    TextureDownloader::GetRemoteAudio(
        MainCanvas(), file, [this](const ClipPtr& clip) { clips.push_back(clip); }, [this] { ++failures; });
  }

  std::map<std::string, std::string>& files = platform.fakeFiles.contents;
  std::vector<ClipPtr> clips;
  int failures = 0;
};

TEST_F(MediaCacheTest, PicturesFallBackUntilTheirFilesArrive) {
  EXPECT_EQ(TextureDownloader::GetVokCover(7)->File, "0.bytes");
  EXPECT_EQ(TextureDownloader::CardBack(7).Size(), (Vec2{254, 372}));
  EXPECT_FALSE(TextureDownloader::GetPlayerBarCover(2));

  // Number 7 was already looked up without a file, so this passes only if a fallback is not
  // remembered as the final picture. The size of 4 by 2 tells the file from the fallback of 254 by
  // 372.
  files["Cards/7.bytes"] = files["PlayerBars/2.bytes"] = Bitmap(4, 2).EncodePng();
  files["Cards/8.bytes"] = "junk";
  EXPECT_EQ(TextureDownloader::CardBack(7).Size(), (Vec2{4, 2}));
  EXPECT_TRUE(TextureDownloader::PlayerBarPicture(2));
  EXPECT_EQ(TextureDownloader::GetVokCover(8)->File, "0.bytes");
}

TEST_F(MediaCacheTest, AClearDropsEveryEntryAndSparesOnePicture) {
  const AssetPtr mine = TextureDownloader::GetAvatar(5);
  const AssetPtr other = TextureDownloader::GetAvatar(6);
  EXPECT_EQ(TextureDownloader::GetAvatar(5), mine);
  TextureDownloader::ClearAllExceptAvatar(5);
  EXPECT_TRUE(mine->Sprite);
  EXPECT_FALSE(other->Sprite);
  // The clear spared the picture of 5 but dropped its entry, so the next lookup builds a new
  // asset.
  EXPECT_NE(TextureDownloader::GetAvatar(5), mine);
  EXPECT_FALSE(TextureDownloader::GetAvatar(56)->Sprite);
}

TEST_F(MediaCacheTest, StorageTakesNestedPathsAndRefusesEscapes) {
  EXPECT_TRUE(TextureDownloader::WriteBytes("abc", "Audio", "Music/a.mp3"));
  EXPECT_TRUE(TextureDownloader::WriteBytes("abc", "", "top"));
  EXPECT_EQ(TextureDownloader::GetFileSize("Audio", "Music/a.mp3"), 3);
  EXPECT_EQ(TextureDownloader::GetFileSize("Audio", "none"), 0);
  EXPECT_EQ(TextureDownloader::GetMD5("", "top"), "900150983cd24fb0d6963f7d28e17f72");

  // Each pair steps upwards or names an absolute path. The file top exists, so Cards with ../top
  // is refused for its path and not for a missing target. The size is then -1, against 0 for a
  // file that is merely absent.
  const char* escapes[][2] = {{"Cards", "../top"}, {"..", "top"}, {"/etc", "passwd"}, {"Cards", "/top"}, {"", "/top"}};
  for (const auto& [directory, file] : escapes) {
    EXPECT_FALSE(TextureDownloader::WriteBytes("x", directory, file));
    EXPECT_FALSE(TextureDownloader::FetchRemoteAssetData(directory, file));
    EXPECT_EQ(TextureDownloader::GetFileSize(directory, file), -1);
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
  }
  EXPECT_EQ(files.size(), 2u);
}

TEST_F(MediaCacheTest, EveryRequestForASoundIsAnsweredOnce) {
  files["Audio/a.wav"] = MakeWav(0.1);
  files["Audio/junk.wav"] = "junk";
  for (const char* file : {"a.wav", "a.wav", "junk.wav", "none.wav", "../Audio/a.wav"}) Load(file);
  RunFrames(2);
  Load("a.wav");
  // The three requests for a.wav get the same clip, although two came before any frame had run.
  // The damaged file, the absent one and the path with .. make the three failures.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_THAT(clips, testing::Each(clips[0]));
  EXPECT_EQ(failures, 3);
}

TEST_F(MediaCacheTest, MusicIsKeptAsItsFileAndOtherSoundsAndTheCallPackDecoded) {
  const std::pair<const char*, bool> cases[] = {
      {"Music/Menu1.wav", true}, {"VokSounds/VokSoundsPack.wav", false}, {"Sounds/a.wav", false}, {"a.wav", false}};
  for (const auto& [file, kept] : cases) {
    files[std::string("Audio/") + file] = MakeWav(0.1);
    Load(file);
  }
  RunFrames(2);
  ASSERT_EQ(clips.size(), std::size(cases));
  for (std::size_t i = 0; i < clips.size(); ++i) {
    EXPECT_EQ(clips[i]->IsStreamed(), cases[i].second) << cases[i].first;
    EXPECT_EQ(clips[i]->Frames(), 800u) << cases[i].first;
  }
}

TEST_F(MediaCacheTest, ABrowserFetchesSoundsFromTheWebHost) {
  platform.configuration.kind = PlatformKind::Browser;
  platform.fakeWeb.Serve("/Helpers/StoreItemsMaster/Audio/a.wav", MakeWav(0.1));
  platform.fakeWeb.Serve("/Helpers/fetchstorefile.php?file=Audio/b.wav", MakeWav(0.1));
  Load("a.wav");
  // With this flag set, the request goes to the script that takes the path as a query, where b.wav
  // is served. c.wav is served nowhere and is the one failure.
  TextureDownloader::CrossOriginHelped = true;
  Load("b.wav");
  Load("c.wav");
  RunFrames(3);
  EXPECT_EQ(clips.size(), 2u);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace kib
