#include <cerrno>
#include <cstring>
#include <filesystem>

#include <unistd.h>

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

/// Why the data folder cannot be written; empty when it can.
std::string MakeDataFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) return error.message();
  if (access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return {};
}

/// False when the log cannot go to that file, which only a regular file with no other name or none at all lets it do.
/// A link is neither, and a file with a second name may be named outside the data folder, so that the log never adds
/// to a file there.
bool LogToFile(const fs::path& file) try { return Log::WriteToFile(file); } catch (const std::exception&) {
  return false;
}

/// The player must learn that the settings will not be kept, also when the log is in a file.
void Tell(const std::string& problem, bool logged, bool logsToConsole) {
  if (!logged) Log::Warning("{}", problem);
  if (!logsToConsole) fmt::print(stderr, "kib: {}\n", problem);
}

std::unique_ptr<SettingsStore> OpenSettings(const fs::path& folder, const std::string& folderProblem,
                                            bool logsToConsole) {
  std::string whyNotKept;
  if (!folderProblem.empty()) {
    whyNotKept = fmt::format("The data folder {} cannot be written ({}), so the settings will not be kept",
                             folder.string(), folderProblem);
  }
  try {
    auto file = std::make_unique<SettingsFile>(folder / "settings.json", whyNotKept);
    if (!file->Problem().empty()) Tell(file->Problem(), true, logsToConsole);
    return file;
  } catch (const std::exception& error) {
    Tell(fmt::format("The settings can be neither read nor set aside ({}), so they will not be kept", error.what()),
         false, logsToConsole);
    return std::make_unique<SettingsStore>();
  }
}

std::unique_ptr<AudioDevice> OpenAudio() {
  if (auto audio = OpenAlAudio::Open()) return audio;
  Log::Warning("There is no sound device, so the game runs silently");
  return std::make_unique<SilentAudio>();
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(Configuration configuration) {
  const fs::path folder = configuration.dataDir;
  const std::string folderProblem = MakeDataFolder(folder);
  const fs::path logFile = folder / "kib.log";
  const bool logsToConsole = !folderProblem.empty() || !LogToFile(logFile);
  if (logsToConsole) Log::WriteToConsole(Log::Level::Warning);
  if (folderProblem.empty() && logsToConsole) {
    Log::Warning("The log cannot be kept in {}, so its warnings and errors go to standard error", logFile.string());
  }

  auto platform = std::make_unique<Platform>(std::move(configuration));
  platform->settings = OpenSettings(folder, folderProblem, logsToConsole);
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
