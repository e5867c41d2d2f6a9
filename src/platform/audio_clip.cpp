/*
 * Decodes sounds held in memory into 16-bit samples with libsndfile. `MemoryFile` supplies the
 * library's file callbacks and `SoundFile` reads block by block on top of it. `Decode`, `Stream`
 * and `Reader` all read through `SoundFile`, so a streamed clip is converted just as one decoded
 * whole. `Stream` keeps the file and decodes only a first block as a test, unless it has to fall
 * back to `Decode`.
 */
#include "platform/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

#include "platform/files.hpp"

namespace kib {
namespace {

// About twelve minutes of stereo.
constexpr std::size_t kMaxSamples = std::size_t{64} << 20;
// 16384 samples, or 8192 stereo frames. An even number, so a full block holds whole frames.
constexpr std::size_t kBlockSamples = 1 << 14;

struct MemoryFile {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

  static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_CUR ? Tell(file) : whence == SEEK_END ? Length(file) : 0;
    // Clamping the offset keeps the position between 0 and the length, without overflow in the
    // sum. In 100 bytes, moving 50 on from 90 stops at 100.
    return Of(file).position = origin + std::clamp(offset, -origin, Length(file) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    auto& self = Of(file);
    // `copy` throws when the position lies beyond the end, which `Seek` rules out. At the end it
    // copies nothing, and the 0 tells the library so.
    const auto copied = static_cast<sf_count_t>(self.bytes.copy(static_cast<char*>(target), count, self.position));
    self.position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
};

bool IsSupported(const SF_INFO& info) {
  const int container = info.format & SF_FORMAT_TYPEMASK;
  return (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_MPEG) &&
         (info.channels == 1 || info.channels == 2) && info.samplerate > 0;
}

std::int16_t ToSample(float level) {
  // `std::clamp` would let NaN through, and converting that to an integer is undefined.
  if (std::isnan(level)) return 0;
  return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

/// A sound file opened for reading from memory, which must outlive it.
struct SoundFile {
  explicit SoundFile(std::string_view bytes) : memory{bytes} {
    file.reset(sf_open_virtual(&access, SFM_READ, &info, &memory));
  }
  // The library keeps the address of `memory`, which would be wrong for a copy.
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // Must pass before `Read`, which needs an open file and divides by the channel count.
  void Check(const std::string& name) const {
    if (!file || !IsSupported(info)) throw std::runtime_error(fmt::format("'{}' is not a WAV or MP3 sound", name));
  }

  /// Reads as floats, because MP3 overshoots full scale and the library's own conversion would wrap round.
  std::size_t Read(std::span<std::int16_t> samples) {
    std::size_t filled = 0;
    // The library reads whole frames only.
    const auto channels = static_cast<std::size_t>(info.channels);
    while (filled < samples.size()) {
      // Rounds down to whole frames. With room for 5 stereo samples it reads 4, then the block is
      // empty and the loop ends with one place unfilled.
      block.resize(std::min(samples.size() - filled, kBlockSamples) / channels * channels);
      const sf_count_t count = block.empty() ? 0 : sf_read_float(file.get(), block.data(), std::ssize(block));
      if (count <= 0) break;
      std::transform(block.data(), block.data() + count, samples.data() + filled, ToSample);
      filled += count;
    }
    return filled;
  }

  MemoryFile memory;
  SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  // Declared after `memory`, so it is closed while the bytes can still be reached.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
  std::vector<float> block;
};

}  // namespace

ClipPtr AudioClip::Decode(std::string_view bytes, std::string name) {
  SoundFile sound(bytes);
  sound.Check(name);
  AudioClip clip{.name = std::move(name), .channels = sound.info.channels, .sampleRate = sound.info.samplerate};
  // As long as the file says, where it says so truly; the read tells.
  const auto told = static_cast<std::size_t>(std::max<sf_count_t>(0, sound.info.frames)) * clip.channels;
  // Only a hint: a file that claims more than the limit reserves nothing, and the loop below
  // decides by what it reads.
  if (told <= kMaxSamples) clip.samples.reserve(told);
  std::vector<std::int16_t> block(kBlockSamples);
  for (std::size_t count; (count = sound.Read(block)) > 0;) {
    // Checked before the block is added, so the clip never grows past the limit.
    if (clip.samples.size() + count > kMaxSamples) {
      throw std::runtime_error(fmt::format("The sound '{}' is too long", clip.name));
    }
    clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + count);
  }
  if (clip.samples.empty()) throw std::runtime_error(fmt::format("The sound '{}' is empty", clip.name));
  clip.samples.shrink_to_fit();
  return std::make_shared<const AudioClip>(std::move(clip));
}

ClipPtr AudioClip::Stream(std::string bytes, std::string name) {
  AudioClip clip{.name = std::move(name)};
  {
    // Reads from `bytes` without owning them, so this scope closes it before they are moved into
    // the clip.
    SoundFile sound(bytes);
    sound.Check(clip.name);
    const sf_count_t told = sound.info.frames;
    const bool knownLength =
        told > 0 && told < SF_COUNT_MAX && static_cast<std::size_t>(told) * sound.info.channels <= kMaxSamples;
    // Also taken when the told length is over the limit: `Decode` then judges by the sound that is
    // really there.
    if (!knownLength) return Decode(bytes, std::move(clip.name));
    // A file that tells a length but gives no sound is as bad as when it is decoded whole.
    std::vector<std::int16_t> first(kBlockSamples);
    if (sound.Read(first) == 0) throw std::runtime_error(fmt::format("The sound '{}' is empty", clip.name));
    clip.channels = sound.info.channels;
    clip.sampleRate = sound.info.samplerate;
    clip.frames = static_cast<std::size_t>(told);
  }
  clip.file = std::move(bytes);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// The header only declares this type, which keeps libsndfile out of it.
struct AudioClip::Reader::Open : SoundFile {
  using SoundFile::SoundFile;
};

// Meant for a streamed clip, as `file` is empty in others and nothing is checked here. `clip_`
// owns the bytes that `open_` reads, and being declared first it is released last.
AudioClip::Reader::Reader(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) { Rewind(); }

// Defined here because `unique_ptr` needs the complete `Open` to delete it.
AudioClip::Reader::~Reader() = default;

std::size_t AudioClip::Reader::Read(std::span<std::int16_t> samples) { return open_->Read(samples); }

// Opened afresh: the very samples of the first time through, which a seek within an MP3 need not give.
void AudioClip::Reader::Rewind() { open_ = std::make_unique<Open>(clip_->file); }

ClipPtr AudioClip::BuiltIn(const std::string& path) {
  static std::map<std::string, ClipPtr> clips;
  // Creates an empty entry for a new path. If decoding throws, the entry stays empty and the next
  // call tries again.
  ClipPtr& clip = clips[path];
  if (!clip) clip = Decode(ReadFile(DataPath(path)), path);
  return clip;
}

}  // namespace kib
