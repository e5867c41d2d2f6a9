#include <filesystem>

#include "base/log.hpp"
#include "platform/desktop/beast_socket.hpp"
#include "platform/desktop/curl_web_client.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/folder_storage.hpp"
#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/settings_file.hpp"
#include "platform/platform.hpp"
#include "platform/silent_audio.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;

void MakeDataFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw std::system_error(error, "Cannot make the data folder " + folder.string());
}

std::unique_ptr<AudioDevice> OpenAudio() {
  if (auto audio = OpenAlAudio::Open()) return audio;
  Log::Warning("There is no sound device, so the game runs silently");
  return std::make_unique<SilentAudio>();
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(Configuration configuration) {
  const fs::path folder = configuration.dataDir;
  MakeDataFolder(folder);
  Log::WriteToFile(folder / "kib.log");

  auto platform = std::make_unique<Platform>(std::move(configuration));
  platform->settings = std::make_unique<SettingsFile>(folder / "settings.json");
  platform->files = std::make_unique<FolderStorage>(folder / "media");
  platform->socket = MakeBeastSocket(platform->configuration.caFile);
  platform->web = MakeCurlWebClient(platform->configuration.caFile);
  platform->audio = OpenAudio();
  platform->device = std::make_unique<DesktopDevice>();
  platform->adverts = std::make_unique<AdvertService>();
  platform->review = std::make_unique<ReviewService>();
  return platform;
}

}  // namespace kib
