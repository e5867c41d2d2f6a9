/*
 * Builds a platform whose services are replaced by in-memory fakes, and makes WAV tones for tests
 * that need sound data.
 */
#include "tests/support/fake_platform.hpp"

#include <cmath>
#include <numbers>

namespace kib {
namespace {

template <class Fake, class Service>
Fake& Install(std::unique_ptr<Service>& slot) {
  // The slot owns the fake; the returned reference is valid only until the slot is emptied or
  // refilled.
  slot = std::make_unique<Fake>();
  return static_cast<Fake&>(*slot);
}

std::string LittleEndian(std::uint32_t value, int size) {
  std::string bytes;
  // Lowest byte first: 8000 in two bytes gives 0x40, 0x1F. A negative sample wraps to 32 bits, and
  // its low two bytes are the right 16-bit value.
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> 8 * index);
  return bytes;
}

std::string Chunk(const char* tag, const std::string& content) {
  // The length counts the content alone, without the tag and the length field.
  return tag + LittleEndian(content.size(), 4) + content;
}

}  // namespace

FakeAudio::FakeAudio() {
  Started().Add([this](const AudioSource& source, const AudioClip& clip, const PlayOptions& options) {
    played.push_back({clip.name, source.Volume(), options, &source});
  });
}

// The handler holds `this`, so it must not outlive the object.
FakeAudio::~FakeAudio() { Started().Clear(); }

std::string MakeWav(double seconds, double hertz) {
  constexpr int kRate = 8000;
  constexpr int kPeak = 16000;
  constexpr int kPcm = 1;
  constexpr int kChannels = 1;
  constexpr int kSampleBytes = 2;
  std::string samples;
  // Half a second gives 4000 samples, or 8000 bytes, and with 44 bytes of headers a file of 8044.
  for (int index = 0; index < std::lround(seconds * kRate); ++index) {
    samples += LittleEndian(std::lround(kPeak * std::sin(2 * std::numbers::pi * hertz * index / kRate)), kSampleBytes);
  }
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kRate, 4) +
                             LittleEndian(kRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                             LittleEndian(8 * kSampleBytes, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

FakePlatform::FakePlatform()
    : Platform({.passPhrase = kPassPhrase}),
      fakeFiles(Install<FakeFiles>(files)),
      fakeSocket(Install<FakeSocket>(socket)),
      fakeWeb(Install<FakeWeb>(web)),
      fakeAudio(Install<FakeAudio>(audio)),
      fakeDevice(Install<FakeDevice>(device)),
      fakeAdverts(Install<FakeAdverts>(adverts)),
      fakeReview(Install<FakeReview>(review)) {
  // Made only once every fake is in its slot.
  settings = std::make_unique<SettingsStore>();
}

}  // namespace kib
