#pragma once

#include <memory>
#include <vector>

#include "platform/audio.hpp"

namespace kib {

/// Sound through OpenAL. One may be open at a time.
class OpenAlAudio : public AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when there is no sound device.
  static std::unique_ptr<OpenAlAudio> Open();
  /// A device whose output goes nowhere but to `Render`.
  static std::unique_ptr<OpenAlAudio> OpenLoopback();

  std::unique_ptr<AudioSource> CreateSource() override;
  void Update(double seconds) override;

  /// Plays the next stretch of a loopback device, and gives it as mono samples. Its streamed clips are fed between
  /// frames of the given length, as the game feeds them once a frame.
  std::vector<float> Render(double seconds, double frame = 0.25);

 private:
  class Source;
  struct Context;

  explicit OpenAlAudio(std::shared_ptr<Context> context) : context_(std::move(context)) {}
  static std::unique_ptr<OpenAlAudio> Begin(std::shared_ptr<Context> context, const int* attributes);

  std::shared_ptr<Context> context_;
};

}  // namespace kib
