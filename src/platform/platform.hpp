#pragma once

#include <memory>

#include "platform/advert_service.hpp"
#include "platform/audio.hpp"
#include "platform/configuration.hpp"
#include "platform/device.hpp"
#include "platform/file_storage.hpp"
#include "platform/review_service.hpp"
#include "platform/settings_store.hpp"
#include "platform/socket_plugin.hpp"
#include "platform/touch_keyboard.hpp"
#include "platform/web_client.hpp"

namespace kib {

/// Everything that the game needs of the world outside, but for the window. One exists at a time.
class Platform {
 public:
  /// Throws when there is none.
  static Platform& Current();

  explicit Platform(Configuration configuration);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform();

  /// Called before each frame, with the game time that has passed.
  void Update(double seconds);

  Configuration configuration;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<FileStorage> files;
  std::unique_ptr<SocketPlugin> socket;
  std::unique_ptr<WebClient> web;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<Device> device;
  std::unique_ptr<AdvertService> adverts;
  std::unique_ptr<ReviewService> review;
  TouchKeyboard keyboard;
};

/// The real thing. Makes the data folder and sends the log there. Where the folder or its settings file cannot be
/// written, it warns and keeps the settings in memory, as far as the file could be read. Throws when the CA file is
/// unusable.
std::unique_ptr<Platform> MakeDesktopPlatform(Configuration configuration);

inline const Configuration& Config() { return Platform::Current().configuration; }
inline SettingsStore& Settings() { return *Platform::Current().settings; }
inline FileStorage& Files() { return *Platform::Current().files; }
inline WebClient& Web() { return *Platform::Current().web; }
inline Device& ThisDevice() { return *Platform::Current().device; }
inline bool RunsOn(PlatformKind kind) { return Config().kind == kind; }

}  // namespace kib
