#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kib::synth {

constexpr int kSampleRate = 32000;

constexpr std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// Mono samples, with the operations that recipes are written in: `Bell(...) + Hiss(...).After(0.1) * 0.5`.
struct Sound {
  std::vector<float> samples;

  static Sound Silence(double seconds) { return {std::vector<float>(SampleCount(seconds))}; }

  /// Mixes `other` in from the given second on, growing as needed.
  void Add(const Sound& other, double start = 0, float gain = 1);

  Sound operator+(const Sound& other) const;
  Sound operator*(float gain) const;
  Sound After(double seconds) const;

  /// With the reverberation of a small room.
  Sound InRoom(float wetness = 0.2f) const;
  /// Exactly this long, faded out so that the cut does not click.
  Sound CutTo(double seconds) const;
  /// Exactly this long, with what rings on past the end folded onto the start, so that it repeats without a seam.
  Sound Looped(double seconds) const;
  /// Without its inaudible tail.
  Sound Trimmed() const;
  Sound WithPeak(float peak) const;
  /// Scaled so that its loudest tenth of a second has this RMS level, as far as that does not clip.
  Sound WithLoudness(float level) const;

  /// Writes MP3 if the path ends in ".mp3", else WAV. Throws on failure.
  void Save(const std::string& path) const;
};

}  // namespace kib::synth
