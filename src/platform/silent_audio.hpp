#pragma once

#include "base/event.hpp"
#include "platform/audio.hpp"

namespace kib {

/// Stands in where there is no sound device: nothing is heard, but sounds last as long as they would.
class SilentAudio : public AudioDevice {
 public:
  std::unique_ptr<AudioSource> CreateSource() override;
  void Update(double seconds) override { shared_->now += seconds; }

 protected:
  Event<const AudioSource&, const AudioClip&, const PlayOptions&>& Started() { return shared_->started; }

 private:
  class Source;
  struct Shared {
    double now = 0;
    Event<const AudioSource&, const AudioClip&, const PlayOptions&> started;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace kib
