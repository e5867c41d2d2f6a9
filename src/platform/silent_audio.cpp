/*
 * Times sounds by a clock instead of playing them: Update advances a time that all sources of the
 * device share, and each source keeps the moment at which it ends. Sources own the shared state
 * jointly with the device, so they may outlive it.
 */
#include "platform/silent_audio.hpp"

#include <algorithm>
#include <limits>

namespace kib {

class SilentAudio::Source : public AudioSource {
 public:
  explicit Source(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void Stop() override { end_ = 0; }
  bool IsPlaying() const override { return shared_->now < end_; }

 private:
  void Start(const ClipPtr& clip, const PlayOptions& options) override {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    // A 10 second clip started at 4 with pitch 2 lasts 3 seconds; a stopAfter of 1 cuts that to 1,
    // and also ends a loop.
    const double seconds = options.loop ? kForever : (clip->Length() - options.start) / options.pitch;
    end_ = shared_->now + std::min(seconds, options.stopAfter.value_or(kForever));
    shared_->started.Raise(*this, *clip, options);
  }

  std::shared_ptr<Shared> shared_;
  double end_ = 0;
};

std::unique_ptr<AudioSource> SilentAudio::CreateSource() { return std::make_unique<Source>(shared_); }

}  // namespace kib
