#include "platform/desktop/openal_audio.hpp"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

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

/// A streamed clip is queued this far ahead, in buffers of a quarter of a second: enough for the longest frames.
constexpr int kStreamBuffers = 8;
constexpr int kBuffersASecond = 4;

/// The sample of the clip at that time, counted over its channels.
std::size_t SampleAt(const AudioClip& clip, double seconds) {
  return static_cast<std::size_t>(std::llround(std::min(seconds, clip.Length()) * clip.sampleRate)) * clip.channels;
}

std::span<const std::int16_t> Stretch(const AudioClip& clip, double from, double to) {
  return std::span(clip.samples).subspan(SampleAt(clip, from), SampleAt(clip, to) - SampleAt(clip, from));
}

ALenum FormatOf(const AudioClip& clip) { return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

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
  /// Those that may be playing a streamed clip.
  std::vector<Source*> sources;
};

class OpenAlAudio::Source : public AudioSource {
 public:
  explicit Source(std::shared_ptr<Context> context) : context_(std::move(context)) {
    alGenSources(1, &source_);
    alGenBuffers(1, &buffer_);
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    context_->sources.push_back(this);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() override {
    std::erase(context_->sources, this);
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
    if (!streamBuffers_.empty()) alDeleteBuffers(kStreamBuffers, streamBuffers_.data());
    alDeleteFilters(1, &filter_);
  }

  void Stop() override {
    alSourceStop(source_);
    stream_.reset();
  }

  /// A stream that ran dry within a long frame plays on at the next refill.
  bool IsPlaying() const override { return (stream_ && !stream_->exhausted) || State() == AL_PLAYING; }

  /// Queues the next stretches of a streamed clip in place of those played, and starts the source again if it ran
  /// dry; once all of the clip has been heard, the stream ends.
  void Refill() {
    if (!stream_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    Unqueue(processed);
    ALint fresh = 0;
    for (; !freeBuffers_.empty() && !stream_->exhausted; ++fresh) {
      const std::size_t filled = stream_->Next();
      if (filled == 0) break;
      const ALuint buffer = freeBuffers_.back();
      freeBuffers_.pop_back();
      alBufferData(buffer, stream_->format, stream_->chunk.data(), static_cast<ALsizei>(filled * sizeof(std::int16_t)),
                   stream_->rate);
      alSourceQueueBuffers(source_, 1, &buffer);
    }
    if (State() == AL_PLAYING) return;
    // It ran dry, perhaps while this refill ran: all that is queued ahead of the new buffers has been heard, and a
    // stopped source would play it again.
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    Unqueue(queued - fresh);
    if (fresh > 0) {
      alSourcePlay(source_);
    } else {
      stream_.reset();
    }
  }

 private:
  /// A clip decoded a buffer at a time as it plays.
  struct Stream {
    Stream(const ClipPtr& clip, std::size_t samples, bool looping)
        : reader(clip),
          format(FormatOf(*clip)),
          rate(clip->sampleRate),
          left(samples),
          loop(looping),
          chunk(static_cast<std::size_t>(clip->sampleRate / kBuffersASecond) * clip->channels) {}

    /// Decodes the next buffer's samples into `chunk`, from the start again where it loops.
    std::size_t Next() {
      const std::size_t wanted = std::min(chunk.size(), left);
      std::size_t filled = reader.Read(std::span(chunk).first(wanted));
      while (loop && filled < wanted) {
        reader.Rewind();
        const std::size_t more = reader.Read(std::span(chunk).subspan(filled, wanted - filled));
        if (more == 0) break;
        filled += more;
      }
      left -= filled;
      exhausted = left == 0 || filled < wanted;
      return filled;
    }

    AudioClip::Reader reader;
    ALenum format;
    ALsizei rate;
    /// How many samples are still to be queued.
    std::size_t left;
    bool loop;
    bool exhausted = false;
    std::vector<std::int16_t> chunk;
  };

  void Unqueue(ALint buffers) {
    for (; buffers > 0; --buffers) {
      ALuint played = 0;
      alSourceUnqueueBuffers(source_, 1, &played);
      freeBuffers_.push_back(played);
    }
  }

  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  // The buffer gets just the stretch that is to be heard, which makes a scheduled stop exact.
  void Start(const ClipPtr& clip, const PlayOptions& options) override {
    const double from = options.loop ? 0 : options.start;
    const double to = options.stopAfter ? from + *options.stopAfter * options.pitch : clip->Length();
    alSourcei(source_, AL_BUFFER, AL_NONE);
    alSourcef(source_, AL_PITCH, options.pitch);
    if (clip->IsStreamed()) return StartStream(clip, options, to);
    const auto samples = Stretch(*clip, from, to);
    if (samples.empty()) return;
    alBufferData(buffer_, FormatOf(*clip), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip->sampleRate);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcei(source_, AL_LOOPING, options.loop);
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(options.start - from));
    alSourcePlay(source_);
  }

  /// What lies before the start is decoded and passed over, so that every sample is the one of the whole clip.
  void StartStream(const ClipPtr& clip, const PlayOptions& options, double to) {
    if (streamBuffers_.empty()) {
      streamBuffers_.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, streamBuffers_.data());
    }
    freeBuffers_ = streamBuffers_;
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    const std::size_t start = SampleAt(*clip, options.start);
    const std::size_t end = options.loop ? std::numeric_limits<std::size_t>::max() : SampleAt(*clip, to);
    if (end <= start) return;
    stream_.emplace(clip, end == std::numeric_limits<std::size_t>::max() ? end : end - start, options.loop);
    for (std::size_t skipped = 0; skipped < start;) {
      const std::size_t read =
          stream_->reader.Read(std::span(stream_->chunk).first(std::min(stream_->chunk.size(), start - skipped)));
      if (read == 0) break;
      skipped += read;
    }
    Refill();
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
  std::vector<ALuint> streamBuffers_;
  std::vector<ALuint> freeBuffers_;
  std::optional<Stream> stream_;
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

void OpenAlAudio::Update(double /*seconds*/) {
  for (Source* source : context_->sources) source->Refill();
}

std::vector<float> OpenAlAudio::Render(double seconds, double frame) {
  std::vector<float> samples(std::lround(seconds * kLoopbackRate));
  const auto step = static_cast<std::size_t>(std::max(1L, std::lround(frame * kLoopbackRate)));
  for (std::size_t done = 0; done < samples.size(); done += step) {
    Update(frame);
    alcRenderSamplesSOFT(context_->device, samples.data() + done,
                         static_cast<ALCsizei>(std::min(step, samples.size() - done)));
  }
  return samples;
}

}  // namespace kib
