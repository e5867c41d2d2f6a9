#include "platform/desktop/openal_audio.hpp"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace kib {
namespace {

// OpenAL's high-pass has a fixed corner and a gain for what lies below it. That gain is set to what a filter with
// the wanted cutoff would leave of a typical bass note.
float BassGain(float cutoff) {
  constexpr float kBassHertz = 100;
  return 1 / std::hypot(1.0f, cutoff / kBassHertz);
}

std::span<const std::int16_t> Stretch(const AudioClip& clip, double from, double to) {
  const auto index = [&](double seconds) {
    return static_cast<std::size_t>(std::llround(std::min(seconds, clip.Length()) * clip.sampleRate)) * clip.channels;
  };
  return std::span(clip.samples).subspan(index(from), index(to) - index(from));
}

}  // namespace

struct OpenAlAudio::Context {
  explicit Context(ALCdevice* opened) : device(opened) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context = nullptr;
};

class OpenAlAudio::Source : public AudioSource {
 public:
  explicit Source(std::shared_ptr<Context> context) : context_(std::move(context)) {
    alGenSources(1, &source_);
    alGenBuffers(1, &buffer_);
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() override {
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
    alDeleteFilters(1, &filter_);
  }

  void Stop() override { alSourceStop(source_); }

  bool IsPlaying() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 private:
  // The buffer gets just the stretch that is to be heard, which makes a scheduled stop exact.
  void Start(const AudioClip& clip, const PlayOptions& options) override {
    const double from = options.loop ? 0 : options.start;
    const double to = options.stopAfter ? from + *options.stopAfter * options.pitch : clip.Length();
    const auto samples = Stretch(clip, from, to);
    if (samples.empty()) return;
    alSourcei(source_, AL_BUFFER, AL_NONE);
    alBufferData(buffer_, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.sampleRate);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcei(source_, AL_LOOPING, options.loop);
    alSourcef(source_, AL_PITCH, options.pitch);
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(options.start - from));
    alSourcePlay(source_);
  }

  void ApplyLevels() override {
    alSourcef(source_, AL_GAIN, Volume());
    const auto cutoff = HighPass();
    if (cutoff) alFilterf(filter_, AL_HIGHPASS_GAINLF, BassGain(*cutoff));
    alSourcei(source_, AL_DIRECT_FILTER, cutoff ? static_cast<ALint>(filter_) : AL_FILTER_NULL);
  }

  std::shared_ptr<Context> context_;
  ALuint source_ = 0;
  ALuint buffer_ = 0;
  ALuint filter_ = 0;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open() {
  return Begin(std::make_shared<Context>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback() {
  constexpr std::array kFormat{
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Begin(std::make_shared<Context>(alcLoopbackOpenDeviceSOFT(nullptr)), kFormat.data());
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::Begin(std::shared_ptr<Context> context, const int* attributes) {
  if (context->device) context->context = alcCreateContext(context->device, attributes);
  if (!context->context || !alcMakeContextCurrent(context->context)) return nullptr;
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(context)));
}

std::unique_ptr<AudioSource> OpenAlAudio::CreateSource() { return std::make_unique<Source>(context_); }

std::vector<float> OpenAlAudio::Render(double seconds) {
  std::vector<float> samples(std::lround(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(context_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

}  // namespace kib
