/*
 * Plays generated tones through an OpenAL loopback device, which renders into memory, and measures
 * the result for loudness, pitch and length. Other tests set clips decoded whole against the same
 * file streamed in pieces, down to the single sample, and check that unusable files are refused.
 * Sound moves on as Render is called, so the tests decide how much time passes and how long a
 * frame takes.
 */
#include <cmath>
#include <numbers>
#include <numeric>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/desktop/openal_audio.hpp"
#include "platform/files.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib {
namespace {

ClipPtr Tone(double seconds, double hertz = 440) { return AudioClip::Decode(MakeWav(seconds, hertz)); }

/// A mono clip as a file of that format.
std::string Encode(const AudioClip& clip, int format) {
  const TempFolder folder;
  SF_INFO info{.samplerate = clip.sampleRate, .channels = 1, .format = format};
  SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error("Cannot write a sound file");
  sf_write_short(file, clip.samples.data(), std::ssize(clip.samples));
  // Closing writes out what is still buffered, so it has to come before the file is read.
  sf_close(file);
  return ReadFile(folder / "sound");
}

/// A tone as an MP3 file.
std::string Mp3Tone(double seconds, double hertz = 440) {
  return Encode(*Tone(seconds, hertz), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

class Audio : public testing::Test {
 protected:
  /// A tenth of a second of output, after the mixer has eased into new levels.
  std::vector<float> Listen() {
    device->Render(0.05);
    return device->Render(0.1);
  }

  double Loudness() {
    const auto samples = Listen();
    // Root mean square: a sine with a peak of 0.5 gives about 0.35. Starting from 0.0 keeps the
    // sum in double.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
  }

  // Counts upward zero crossings. In a tenth of a second 440 Hz makes about 44 of them, so the
  // result moves in steps of 10, which is why callers allow 10 either way.
  int Hertz() {
    const auto samples = Listen();
    int rises = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) rises += samples[index - 1] < 0 && samples[index] >= 0;
    return rises * 10;
  }

  std::unique_ptr<OpenAlAudio> device = OpenAlAudio::OpenLoopback();
  // Declared after the device, so it is destroyed before it.
  std::unique_ptr<AudioSource> source = device->CreateSource();
};

TEST_F(Audio, VolumeAndPitchAreHeard) {
  source->Play(Tone(2));
  const double full = Loudness();
  EXPECT_GT(full, 0.1);
  EXPECT_NEAR(Hertz(), 440, 10);
  source->SetVolume(0.25f);
  EXPECT_NEAR(Loudness() / full, 0.25, 0.02);
  source->Play(Tone(2), {.pitch = 1.5f});
  EXPECT_NEAR(Hertz(), 660, 10);
  source.reset();
  EXPECT_LT(Loudness(), 0.001);
}

TEST_F(Audio, StretchOfAPackStartsAtItsPlace) {
  AudioClip pack = *Tone(1, 300);
  std::ranges::copy(Tone(1, 900)->samples, std::back_inserter(pack.samples));
  for (const bool loop : {false, true}) {
    // The pack is one second at 300 Hz and one at 900, so a start at 1 second must give 900
    // whether or not it loops.
    source->Play(std::make_shared<AudioClip>(pack), {.loop = loop, .start = 1});
    EXPECT_NEAR(Hertz(), 900, 10);
  }
}

TEST_F(Audio, HighPassTakesOnlyTheBass) {
  const auto kept = [&](double hertz) {
    source->Play(Tone(1, hertz));
    // Clears the filter that the previous call left on the source, or the plain level would be
    // filtered too.
    source->SetHighPass({});
    const double plain = Loudness();
    source->SetHighPass(1000);
    return Loudness() / plain;
  };
  EXPECT_LT(kept(80), 0.2);
  EXPECT_GT(kept(2000), 0.9);
}

TEST_F(Audio, SoundsLastAsLongWithAndWithoutADevice) {
  // Expected seconds for a clip of one second. With pitch 2 and a start at 0.25, 0.75 / 2 = 0.375
  // would be left, so stopAfter = 0.25 ends it, measured in heard time and not in clip time. The
  // loop has no end, and 3 is where the counting below stops.
  const std::pair<PlayOptions, double> cases[] = {{{}, 1},
                                                  {{.pitch = 2}, 0.5},
                                                  {{.start = 0.75}, 0.25},
                                                  {{.start = 5, .stopAfter = 1}, 0},
                                                  {{.pitch = 2, .start = 0.25, .stopAfter = 0.25}, 0.25},
                                                  {{.stopAfter = -1}, 0},
                                                  {{.loop = true}, 3}};
  SilentAudio silence;
  const auto silent = silence.CreateSource();
  for (const ClipPtr& clip : {Tone(1), AudioClip::Stream(MakeWav(1))}) {
    for (const auto& [options, expected] : cases) {
      source->Play(clip, options);
      silent->Play(clip, options);
      double heard = 0;
      for (; source->IsPlaying() && heard < 3; heard += 0.01) device->Render(0.01);
      double unheard = 0;
      for (; silent->IsPlaying() && unheard < 3; unheard += 0.01) silence.Update(0.01);
      EXPECT_NEAR(heard, expected, 0.02) << clip->IsStreamed();
      EXPECT_NEAR(unheard, expected, 0.02) << clip->IsStreamed();
    }
  }
}

TEST(AudioClip, StreamedGivesTheSamplesOfTheWhole) {
  const std::string file = Mp3Tone(1.3);
  const ClipPtr whole = AudioClip::Decode(file);
  const ClipPtr streamed = AudioClip::Stream(file);
  ASSERT_TRUE(streamed->IsStreamed());
  EXPECT_TRUE(streamed->samples.empty());
  EXPECT_EQ(streamed->Frames(), whole->Frames());
  AudioClip::Reader reader(streamed);
  for (int pass = 0; pass < 2; ++pass, reader.Rewind()) {
    std::vector<std::int16_t> read;
    // Reads of odd sizes, as a device asks for them.
    for (std::size_t size = 1;; size = size * 3 + 7) {
      std::vector<std::int16_t> part(size);
      part.resize(reader.Read(part));
      read.insert(read.end(), part.begin(), part.end());
      // Sizes grow 1, 10, 37, 118 and on; a read that returns less than it was asked for marks the
      // end.
      if (part.size() < size) break;
    }
    EXPECT_EQ(read, whole->samples);
  }
}

TEST_F(Audio, StreamedSoundsAsTheWhole) {
  const std::string file = Mp3Tone(1.2, 300);
  // The 1.2 second file is rendered past its end, and looped for 3.5 seconds, over two wraps, so
  // endings and seams are compared as well.
  const std::pair<PlayOptions, double> cases[] = {
      {{}, 1.5}, {{.loop = true}, 3.5}, {{.pitch = 1.5f, .start = 0.4}, 1}, {{.start = 0.3, .stopAfter = 0.5}, 1}};
  for (const auto& [options, seconds] : cases) {
    std::vector<float> heard[2];
    for (const bool stream : {false, true}) {
      source->Play(stream ? AudioClip::Stream(file) : AudioClip::Decode(file), options);
      // The flag doubles as the index: 0 is the whole clip, 1 the streamed one.
      heard[stream] = device->Render(seconds);
    }
    ASSERT_EQ(heard[0].size(), heard[1].size());
    double largest = 0;
    for (std::size_t index = 0; index < heard[0].size(); ++index) {
      largest = std::max(largest, std::abs(double{heard[0][index]} - heard[1][index]));
    }
    EXPECT_LT(largest, 1e-6) << options.loop << " " << options.pitch;
  }
}

TEST_F(Audio, StreamedPlaysOnFromWhereItWasAfterAFrameLongerThanItsQueue) {
  // Two tones, so that a restart from the start or a skipped stretch would be heard, at the device's rate, so that
  // the stretch after the gap is sample for sample the one of the whole clip.
  AudioClip clip{.sampleRate = OpenAlAudio::kLoopbackRate};
  for (int index = 0; index < 3 * clip.sampleRate; ++index) {
    // The pitch changes at 2 seconds, just where the queue runs dry.
    const double hertz = index < 2 * clip.sampleRate ? 300 : 900;
    clip.samples.push_back(
        static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * hertz * index / clip.sampleRate)));
  }
  const std::string file = Encode(clip, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * OpenAlAudio::kLoopbackRate); };
  constexpr double kFrame = 3;
  for (const bool loop : {false, true}) {
    source->Play(AudioClip::Decode(file), {.loop = loop});
    const auto whole = device->Render(5);
    source->Play(AudioClip::Stream(file), {.loop = loop});
    auto heard = device->Render(kFrame, kFrame);
    // The queue ran dry two seconds in, and is fed again at the next frame.
    EXPECT_TRUE(source->IsPlaying()) << loop;
    std::ranges::copy(device->Render(5 - kFrame, kFrame), std::back_inserter(heard));
    ASSERT_EQ(heard.size(), whole.size());
    double gap = 0;
    double largest = 0;
    // Past the mixer's easing in and out.
    for (std::size_t index = at(2.05); index < at(2.95); ++index) gap = std::max(gap, double{std::abs(heard[index])});
    for (std::size_t index = at(3.05); index < whole.size(); ++index) {
      // The sound was held up for one second, from 2 to 3, so 3.05 here matches 2.05 of the whole.
      // The clip's end at 3 seconds falls at 4 here, inside the compared stretch, so the ending
      // and the wrap are checked too.
      largest = std::max(largest, std::abs(double{heard[index]} - whole[index - at(1)]));
    }
    EXPECT_LT(gap, 1e-6) << loop;
    EXPECT_LT(largest, 1e-6) << loop;
  }
}

TEST_F(Audio, Mp3IsDecoded) {
  const ClipPtr clip = AudioClip::Decode(Mp3Tone(1));
  // MP3 stores sound in blocks of fixed size, so the length can differ a little from the second
  // put in.
  EXPECT_NEAR(clip->Length(), 1, 0.05);
  source->Play(clip);
  EXPECT_NEAR(Hertz(), 440, 10);
}

TEST(AudioClip, OtherBytesAreAnError) {
  // An MP3 that tells its length, but gives no sound after its first frame.
  std::string garbled = Mp3Tone(1);
  std::fill(garbled.begin() + 1000, garbled.end(), 'U');
  for (const auto& bytes : {MakeWav(1).substr(0, 20), MakeWav(0), {"<html>Not found</html>"}, {}, garbled}) {
    EXPECT_THROW(AudioClip::Decode(bytes), std::runtime_error);
    // Stream has to refuse these at once, not later while playing.
    EXPECT_THROW(AudioClip::Stream(bytes), std::runtime_error);
  }
}

}  // namespace
}  // namespace kib
