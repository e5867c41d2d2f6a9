/*
 * Brings options and levels into range before the derived source sees them.
 */
#include "platform/audio.hpp"

#include <algorithm>

namespace kib {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::Play(const ClipPtr& clip, PlayOptions options) {
  Stop();
  if (!clip) return;
  // The order of arguments matters here and in the clamps below: `std::max` returns its first
  // argument when the second is NaN, so NaN becomes the lower bound. A start of 5 in a clip of 2
  // seconds becomes 2.
  options.pitch = std::max(kLowestPitch, options.pitch);
  options.start = std::min(std::max(0.0, options.start), clip->Length());
  if (options.stopAfter) {
    options.stopAfter = std::max(0.0, *options.stopAfter);
    options.loop = false;
  }
  Start(clip, options);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::min(std::max(0.0f, volume), 1.0f);
  ApplyLevels();
}

void AudioSource::SetHighPass(std::optional<float> cutoff) {
  highPass_ = cutoff;
  ApplyLevels();
}

}  // namespace kib
