/*
 * Loads pictures and audio from built-in art, stored files or the web, and keeps them in the
 * shared map `Downloaded`. A lookup tries the map first; on a miss the bytes are read, decoded and
 * added as an entry. Audio loads in a routine, because the browser has to wait for a request, and
 * reports through callbacks. Stored files are reached through `StoragePath`, which throws for an
 * unsafe name before the storage is touched.
 */
#include "services/texture_downloader.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "net/exception_reporter.hpp"
#include "platform/files.hpp"
#include "platform/md5.hpp"
#include "platform/platform.hpp"
#include "services/avatars.hpp"
#include "services/logger.hpp"

namespace kib {
namespace {

constexpr char kAvatars[] = "Avatars";
constexpr char kCards[] = "Cards";
constexpr char kAudio[] = "Audio";

/// Joining alone would hide an absolute name behind its directory.
std::string StoragePath(const std::string& directory, const std::string& fileName) {
  // The callers here catch this or run under `Guarded`.
  if (!IsSafePath(fileName)) throw std::invalid_argument("Unsafe file name: " + fileName);
  return JoinPath(directory, fileName);
}

std::string PictureFile(int number) { return std::to_string(number) + ".bytes"; }

// Serves both as the key in `Downloaded` and, escaped, as the file's part of the web address.
std::string AudioKey(const std::string& fileName) { return JoinPath(kAudio, fileName); }

std::string AudioAddress(const std::string& fileName) {
  const char* root =
      TextureDownloader::CrossOriginHelped ? "/Helpers/fetchstorefile.php?file=" : "/Helpers/StoreItemsMaster/";
  return Config().webHost + root + EscapeUrl(AudioKey(fileName));
}

std::optional<std::string> ReadStoredAudio(const std::string& fileName) {
  std::optional<std::string> bytes = TextureDownloader::FetchRemoteAssetData(kAudio, fileName);
  // Names the folder when even that is missing, otherwise the file.
  if (!bytes) Logger::Log((Files().HasFolder(kAudio) ? AudioKey(fileName) : kAudio) + " doesn't exist");
  return bytes;
}

/// The store's music: long tracks that play from their start, kept as their files and decoded as they play. The
/// call-sound pack is decoded whole: a call plays a stretch from within it, and reaching that stretch in the file would
/// mean decoding all that lies before it in the frame of the call.
bool IsMusic(const std::string& fileName) { return fileName.starts_with("Music/"); }

ClipPtr TryDecode(std::string bytes, const std::string& fileName) {
  try {
    // A stream takes over the bytes, as it still needs them while the track plays.
    return IsMusic(fileName) ? AudioClip::Stream(std::move(bytes), fileName) : AudioClip::Decode(bytes, fileName);
  } catch (const std::exception& error) {
    Logger::Log(error.what());
    return nullptr;
  }
}

}  // namespace

// Unlike `[]`, this adds no entry for a missing key.
AssetPtr TextureDownloader::Cached(const std::string& key) {
  const auto found = Downloaded.find(key);
  return found == Downloaded.end() ? nullptr : found->second;
}

AssetPtr TextureDownloader::GetTexture(const std::string& directory, int number) {
  // `[]` adds an empty entry on a miss, which is filled in place through the reference. "Avatars"
  // and 3 make the key "Avatars_3", while stored files have a slash in theirs.
  AssetPtr& entry = Downloaded[fmt::format("{}_{}", directory, number)];
  if (!entry) {
    const Sprite sprite = directory == kAvatars ? DrawAvatar(number, AvatarSize::Large) : Sprite();
    entry = std::make_shared<DownloadedAsset>(
        DownloadedAsset{.Sprite = sprite, .Directory = directory, .ID = number, .IsResource = true});
  }
  return entry;
}

AssetPtr TextureDownloader::GetRemoteTexture(const std::string& directory, const std::string& fileName,
                                             std::optional<std::string> bytes) {
  const std::string key = directory + '/' + fileName;
  // A cached entry wins even over given `bytes`, so new bytes count only after the key has been
  // erased, as `GetVokCover` does.
  if (AssetPtr entry = Cached(key)) return entry;
  if (!bytes) bytes = FetchRemoteAssetData(directory, fileName);
  if (!bytes) return nullptr;
  // Bytes that are no picture still make an entry, with an empty sprite, so callers need to check
  // `Sprite` as well as the pointer.
  return Downloaded[key] = std::make_shared<DownloadedAsset>(
             DownloadedAsset{.Sprite = Sprite::FromBytes(*bytes), .Directory = directory, .File = fileName});
}

// Tries the cover asked for, then cover 0, then the built-in file. Number 7 without a picture
// calls this again with 0, which does not call any further.
AssetPtr TextureDownloader::GetVokCover(int number) {
  if (AssetPtr entry = GetRemoteTexture(kCards, PictureFile(number)); entry && entry->Sprite) return entry;
  if (number != 0) return GetVokCover(0);
  // A stored file that is no picture must not stand in the way of the built-in one.
  Downloaded.erase(JoinPath(kCards, PictureFile(0)));
  const std::string fallback = DataPath("art/backs/0.png");
  // The built-in picture is stored under the key of cover 0, so the next call finds it in the map.
  return FileExists(fallback) ? GetRemoteTexture(kCards, PictureFile(0), ReadFile(fallback)) : nullptr;
}

AssetPtr TextureDownloader::GetPlayerBarCover(int number) {
  return GetRemoteTexture("PlayerBars", PictureFile(number));
}

void TextureDownloader::GetRemoteAudio(RoutineOwner owner, const std::string& fileName, ClipCallback onComplete,
                                       Action onFail) {
  // A cached clip is delivered before this call returns, any other in a later step of the routine,
  // so callers must be ready for both.
  if (const AssetPtr entry = Cached(AudioKey(fileName))) {
    Logger::Log("Already have it.");
    return onComplete(entry->Clip);
  }
  owner.Start(GetRemoteAudioClip(fileName, std::move(onComplete), std::move(onFail)));
}

Routine TextureDownloader::GetRemoteAudioClip(std::string fileName, ClipCallback onComplete, Action onFail) {
  std::optional<std::string> bytes;
  // An unsafe name takes the other branch even in the browser, where `StoragePath` refuses it and
  // the load ends in `onFail`.
  if (RunsOn(PlatformKind::Browser) && IsSafePath(fileName)) {
    Logger::Log("It's webgl");
    const WebRequest request = Web().Get(AudioAddress(fileName));
    co_await Until([&] { return request.IsDone(); });
    if (request.Succeeded()) {
      bytes = request.Body();
    } else {
      Logger::Log(request.Error());
    }
  } else {
    bytes = ReadStoredAudio(fileName);
    // Puts reading and decoding in different frames.
    if (bytes) co_await NextFrame();
  }

  // Another load of the same file may have finished meanwhile.
  AssetPtr entry = Cached(AudioKey(fileName));
  // Decodes only if no entry has appeared during the wait; otherwise that entry's clip is used and
  // these bytes are dropped.
  if (const ClipPtr clip = !entry && bytes ? TryDecode(std::move(*bytes), fileName) : nullptr) {
    entry = std::make_shared<DownloadedAsset>(DownloadedAsset{.Clip = clip, .Directory = kAudio, .File = fileName});
    Downloaded[AudioKey(fileName)] = entry;
  }
  if (entry) {
    onComplete(entry->Clip);
  } else if (onFail) {
    onFail();
  }
}

// Exceptions, such as that for an unsafe name, are logged and become an empty result.
std::optional<std::string> TextureDownloader::FetchRemoteAssetData(const std::string& directory,
                                                                   const std::string& fileName) {
  try {
    return Files().Read(StoragePath(directory, fileName));
  } catch (const std::exception& error) {
    Logger::Log(fmt::format("Error fetching remote asset data for file '{}' in directory '{}'. {}", fileName, directory,
                            error.what()));
    return std::nullopt;
  }
}

// The delete has a guard of its own, so the write is tried even when it fails, and the result is
// that of the write alone. `Downloaded` is not touched: a picture already cached stays as it was.
bool TextureDownloader::WriteBytes(std::string_view bytes, const std::string& directory, const std::string& fileName) {
  ExceptionReporter::Guarded("TextureDownloader File Delete",
                             [&] { Files().Delete(StoragePath(directory, fileName)); });
  return ExceptionReporter::Guarded("TextureDownloader WriteAllBytes",
                                    [&] { Files().Write(StoragePath(directory, fileName), bytes); });
}

std::int64_t TextureDownloader::GetFileSize(const std::string& directory, const std::string& fileName) {
  // Stays -1 when the query throws; a query that gives no value makes it 0.
  std::int64_t size = -1;
  ExceptionReporter::Guarded("TextureDownloader GetFileSize",
                             [&] { size = Files().Size(StoragePath(directory, fileName)).value_or(0); });
  return size;
}

std::optional<std::string> TextureDownloader::GetMD5(const std::string& directory, const std::string& fileName) {
  const std::optional<std::string> bytes = FetchRemoteAssetData(directory, fileName);
  return bytes ? std::optional(Md5(*bytes)) : std::nullopt;
}

void TextureDownloader::ClearAllExceptAvatars(std::span<const int> numbers) {
  for (const auto& [key, entry] : Downloaded) {
    // Spared avatars leave the map too and only escape `DestroyDownloadedTexture`, so whoever
    // still holds such an entry keeps its picture.
    const bool spared = entry->Directory == kAvatars && std::ranges::count(numbers, entry->ID) > 0;
    if (!spared) DestroyDownloadedTexture(*entry);
  }
  Downloaded.clear();
}

void TextureDownloader::ClearDownloadedCardContent() {
  Logger::Log("ClearDownloadedCardContent");
  for (const auto& [key, entry] : Downloaded) {
    if (entry->Directory != kCards) continue;
    Logger::Log("ClearDownloadedCardContent:" + entry->File);
    // The entry is shared, so everyone who holds it loses the picture as well.
    entry->Sprite = {};
  }
}

}  // namespace kib
