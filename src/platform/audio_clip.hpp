#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// A decoded sound, mono or stereo.
struct AudioClip {
  /// Reads WAV or MP3, told by content. Throws for anything else and for an overlong sound.
  static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string name = {});
  /// A built-in sound such as "sounds/click.wav", decoded once for the run. Throws when it is missing.
  static std::shared_ptr<const AudioClip> BuiltIn(const std::string& path);

  /// In seconds.
  double Length() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

  std::string name;
  int channels = 1;
  int sampleRate = 44100;
  /// The channels take turns.
  std::vector<std::int16_t> samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kib
