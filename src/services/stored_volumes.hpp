#pragma once

#include <string_view>

namespace kib {

/// A volume from 0 to 1 that the settings store keeps as decimal text.
struct StoredVolume {
  float Read() const;
  void Write(float volume) const;

  std::string_view key;
  float fallback = 1;
};

inline constexpr StoredVolume kStoredSoundVolume{"SoundVolume", 1};
inline constexpr StoredVolume kStoredMusicVolume{"MusicVolume", 0.1f};

}  // namespace kib
