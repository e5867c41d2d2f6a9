#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// A sound, mono or stereo: decoded whole, or kept as its file and decoded a stretch at a time while it plays.
struct AudioClip {
  /// Reads WAV or MP3, told by content. Throws for anything else and for an overlong sound.
  static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string name = {});
  /// The same sound, kept as the file: for music, which plays from its start or loops, and is long. It is read as
  /// it plays. Decoded whole where the file does not tell its length.
  static std::shared_ptr<const AudioClip> Stream(std::string bytes, std::string name = {});
  /// A built-in sound such as "sounds/click.wav", decoded once for the run. Throws when it is missing.
  static std::shared_ptr<const AudioClip> BuiltIn(const std::string& path);

  /// In seconds.
  double Length() const { return static_cast<double>(Frames()) / sampleRate; }
  std::size_t Frames() const { return IsStreamed() ? frames : samples.size() / channels; }
  bool IsStreamed() const { return !file.empty(); }

  /// Decodes a streamed clip from its start, giving the very samples that decoding it whole gives.
  class Reader {
   public:
    explicit Reader(std::shared_ptr<const AudioClip> clip);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    /// Fills `samples` from where the last read ended, and says how many it filled: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

   private:
    struct Open;
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<Open> open_;
  };

  std::string name;
  int channels = 1;
  int sampleRate = 44100;
  /// The channels take turns. Empty for a streamed clip.
  std::vector<std::int16_t> samples;
  /// A streamed clip's file, and its length in frames.
  std::string file;
  std::size_t frames = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kib
