#include "platform/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

#include "platform/files.hpp"

namespace kib {
namespace {

// About twelve minutes of stereo.
constexpr std::size_t kMaxSamples = std::size_t{64} << 20;
constexpr std::size_t kBlockSamples = 1 << 14;

struct MemoryFile {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

  static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_CUR ? Tell(file) : whence == SEEK_END ? Length(file) : 0;
    return Of(file).position = origin + std::clamp(offset, -origin, Length(file) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    auto& self = Of(file);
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
  if (std::isnan(level)) return 0;
  return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

}  // namespace

ClipPtr AudioClip::Decode(std::string_view bytes, std::string name) {
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                           sf_close);
  if (!file || !IsSupported(info)) throw std::runtime_error(fmt::format("'{}' is not a WAV or MP3 sound", name));

  AudioClip clip{.name = std::move(name), .channels = info.channels, .sampleRate = info.samplerate};
  // Read as floats, because MP3 overshoots full scale and the library's own conversion would wrap round.
  std::vector<float> block(kBlockSamples);
  for (sf_count_t count; (count = sf_read_float(file.get(), block.data(), std::ssize(block))) > 0;) {
    const std::size_t filled = clip.samples.size();
    if (filled + count > kMaxSamples) throw std::runtime_error(fmt::format("The sound '{}' is too long", clip.name));
    clip.samples.resize(filled + count);
    std::transform(block.data(), block.data() + count, clip.samples.data() + filled, ToSample);
  }
  if (clip.samples.empty()) throw std::runtime_error(fmt::format("The sound '{}' is empty", clip.name));
  return std::make_shared<const AudioClip>(std::move(clip));
}

ClipPtr AudioClip::BuiltIn(const std::string& path) {
  static std::map<std::string, ClipPtr> clips;
  ClipPtr& clip = clips[path];
  if (!clip) clip = Decode(ReadFile(DataPath(path)), path);
  return clip;
}

}  // namespace kib
