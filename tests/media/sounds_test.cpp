/*
 * Decodes the sound files and measures their loudness, to find sounds that are too quiet, too
 * loud, cut off or likely to click. Recording holds the samples of one file, and the tests ask it
 * for the peak of a stretch of time. The times of the calls in the pack come from the catalogue.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "catalogue/props.hpp"
#include "tests/media/share_folder.hpp"

namespace kib {
namespace {

// Samples are read as floats with full scale at 1, so this is a tenth of it.
constexpr float kAudible = 0.1f;
constexpr float kSilent = 0.02f;

// Decodes the whole file when built and throws if it cannot be opened. Frames are taken as
// samples, which holds for one channel.
class Recording {
 public:
  explicit Recording(const std::filesystem::path& path) {
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info_), sf_close);
    if (!file) throw std::runtime_error("Cannot decode " + path.string());
    samples_.resize(info_.frames);
    // The count in the header may exceed what can be decoded, so the list is cut to the samples
    // really read.
    samples_.resize(sf_read_float(file.get(), samples_.data(), info_.frames));
  }

  double Seconds() const { return static_cast<double>(samples_.size()) / info_.samplerate; }
  // The jump heard when the sound is played in a loop. Needs at least one sample.
  float StepAtSeam() const { return std::abs(samples_.front() - samples_.back()); }

  // Times are in seconds, and the end is left out. At 44100 samples a second, 1 to 1.5 reads
  // samples 44100 to 66149. A stretch beyond the recording gives 0.
  float Peak(double from, double to) const {
    float peak = 0;
    for (std::size_t i = from * info_.samplerate; i < to * info_.samplerate && i < samples_.size(); ++i) {
      peak = std::max(peak, std::abs(samples_[i]));
    }
    return peak;
  }

 private:
  // Zeroed because sf_open expects an empty format when it reads.
  SF_INFO info_{};
  std::vector<float> samples_;
};

// For a call from 0 to 0.76, something must be heard before 0.15, and the last three milliseconds
// must be quiet.
void ExpectWholeCall(const Recording& pack, double start, double end) {
  EXPECT_GT(pack.Peak(start, start + 0.15), kAudible) << "starts late at " << start;
  EXPECT_LT(pack.Peak(end - 0.003, end), kSilent) << "is cut off at " << end;
}

TEST(Sounds, AllAreAudibleAndNeitherClipNorClick) {
  for (const char* folder : {"kib/sounds", "kib-standin/media/Audio"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Shared(folder))) {
      if (file.is_directory()) continue;
      const Recording sound(file);
      const float peak = sound.Peak(0, sound.Seconds());
      EXPECT_GT(peak, kAudible) << file;
      EXPECT_LT(peak, 0.95f) << file;
      EXPECT_LT(sound.StepAtSeam(), kSilent) << file;
    }
  }
}

TEST(Sounds, TheCallPackFitsTheTimesOfTheCatalogue) {
  Props::Load();
  const Recording pack(Shared("kib-standin/media/Audio/VokSounds/VokSoundsPack.mp3"));
  for (const ShopItem& item : Props::ShopItems) {
    if (item.Category != ShopCategory::kSounds) continue;
    SCOPED_TRACE(item.Name);
    double start, end, failStart, failEnd;
    // All four times must be read, or the checks below would use unset numbers.
    ASSERT_EQ(std::sscanf(item.Data.c_str(), "%lf;%lf;%lf;%lf", &start, &end, &failStart, &failEnd), 4);
    ExpectWholeCall(pack, start, end);
    ExpectWholeCall(pack, failStart, failEnd);
  }
}

TEST(Sounds, TheFallbackPackHoldsACallAndAFailedCall) {
  const Recording pack(Shared("kib/sounds/call_pack.wav"));
  ExpectWholeCall(pack, 0, 0.76);
  ExpectWholeCall(pack, 1.11, 2);
}

}  // namespace
}  // namespace kib
