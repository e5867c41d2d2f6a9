#pragma once

#include <memory>
#include <optional>

#include "platform/audio_clip.hpp"

namespace kib {

struct PlayOptions {
  float pitch = 1;
  bool loop = false;
  /// Seconds into the clip; from beyond its end nothing is heard.
  double start = 0;
  /// Seconds on the audio clock after which the sound stops, whatever the frame rate. It overrides `loop`.
  std::optional<double> stopAfter;
};

/// Plays one clip at a time, and falls silent when destroyed. It may outlive its device.
class AudioSource {
 public:
  virtual ~AudioSource() = default;

  /// Replaces what was playing; an absent clip only stops that.
  void Play(const ClipPtr& clip, PlayOptions options = {});
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// The high-pass filter's cutoff in hertz; none while the filter is off.
  std::optional<float> HighPass() const { return highPass_; }
  void SetHighPass(std::optional<float> cutoff);

 protected:
  /// Called on a stopped source, with a clip, a positive pitch and a start inside the clip.
  virtual void Start(const ClipPtr& clip, const PlayOptions& options) = 0;
  virtual void ApplyLevels() {}

 private:
  float volume_ = 1;
  std::optional<float> highPass_;
};

/// The sound output.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::unique_ptr<AudioSource> CreateSource() = 0;
  /// Once a frame: keeps streamed clips fed.
  virtual void Update(double /*seconds*/) {}
};

}  // namespace kib
