#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/sprite.hpp"
#include "platform/audio_clip.hpp"
#include "services/routine_owner.hpp"

namespace kib {

/// One entry of the cache: a picture or a sound.
struct DownloadedAsset {
  /// None when the picture is missing, broken or released.
  kib::Sprite Sprite;
  ClipPtr Clip;
  std::string Directory;
  std::string File;
  /// The number of a built-in picture.
  int ID = 0;
  bool IsResource = false;
};

using AssetPtr = std::shared_ptr<DownloadedAsset>;

/// The cache of built-in avatars and of the store media in the data folder. A screen keeps a sprite or clip for as
/// long as it holds it, whatever is cleared here. Paths that would leave the data folder are refused.
class TextureDownloader {
 public:
  using ClipCallback = std::function<void(const ClipPtr& clip)>;

  /// These always give an entry.
  static AssetPtr GetAvatar(int number) { return GetTexture("Avatars", number); }
  static AssetPtr GetTexture(const std::string& directory, int number);

  /// A missing back falls back to back 0, and that to the built-in one.
  static AssetPtr GetVokCover(int number);
  /// Null while the file is not in storage.
  static AssetPtr GetPlayerBarCover(int number);
  /// The sprites of those two, or none.
  static Sprite CardBack(int number) { return SpriteOf(GetVokCover(number)); }
  static Sprite PlayerBarPicture(int number) { return SpriteOf(GetPlayerBarCover(number)); }

  /// Decodes `bytes`, or else the stored file; null when there is neither.
  static AssetPtr GetRemoteTexture(const std::string& directory, const std::string& fileName,
                                   std::optional<std::string> bytes = {});
  /// Calls one of the two, unless the owner goes first; at once when the clip is cached or its file is missing.
  static void GetRemoteAudio(RoutineOwner owner, const std::string& fileName, ClipCallback onComplete,
                             Action onFail = {});

  static std::optional<std::string> FetchRemoteAssetData(const std::string& directory, const std::string& fileName);
  static bool WriteBytes(std::string_view bytes, const std::string& directory, const std::string& fileName);
  /// 0 for a missing file, -1 after an error.
  static std::int64_t GetFileSize(const std::string& directory, const std::string& fileName);
  static std::optional<std::string> GetMD5(const std::string& directory, const std::string& fileName);

  static void DestroyDownloadedTexture(DownloadedAsset& entry) { entry.Sprite = {}; }
  /// All three empty the cache; a spared entry keeps its sprite for those who hold the entry.
  static void ClearAll() { ClearAllExceptAvatars({}); }
  static void ClearAllExceptAvatar(int number) { ClearAllExceptAvatars({&number, 1}); }
  static void ClearAllExceptAvatars(std::span<const int> numbers);
  /// The entries of card backs stay, without their sprites.
  static void ClearDownloadedCardContent();

  /// In a browser, store files come through the web host's helper script. The store's downloader sets it.
  static inline bool CrossOriginHelped = false;

 private:
  static Sprite SpriteOf(const AssetPtr& entry) { return entry ? entry->Sprite : Sprite(); }
  static AssetPtr Cached(const std::string& key);
  static Routine GetRemoteAudioClip(std::string fileName, ClipCallback onComplete, Action onFail);

  static inline std::map<std::string, AssetPtr> Downloaded;
};

}  // namespace kib
