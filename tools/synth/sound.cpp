/*
 * Mixes, shapes and saves mono sounds held as float samples. Add is the method here that changes
 * its own sound, and the operators and After build new sounds with it. InRoom makes reverberation
 * from Echoes and Diffuse. Levels are free to pass 1 while mixing, so WithPeak or WithLoudness
 * belongs near the end of a chain, before Save.
 */
#include "synth/sound.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

namespace kib::synth {
namespace {

constexpr float kHighestPeak = 0.85f;

float Peak(const Sound& sound) {
  float peak = 0;
  for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Echoes that come back every `period` seconds, each quieter and duller than the last.
Sound Echoes(const Sound& dry, double period) {
  constexpr float kFeedback = 0.76f;
  constexpr float kBrightness = 0.55f;
  const std::size_t delay = SampleCount(period);
  Sound wet{std::vector<float>(dry.samples.size())};
  float dulled = 0;
  for (std::size_t i = delay; i < wet.samples.size(); ++i) {
    // A low-pass filter inside the feedback loop: a lone sample of 1 comes back as 0.55, then
    // 0.2475, and so on. With kFeedback below 1 the echoes die away.
    dulled += (dry.samples[i - delay] + wet.samples[i - delay] * kFeedback - dulled) * kBrightness;
    wet.samples[i] = dulled;
  }
  return wet;
}

/// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Sound& sound, double period) {
  constexpr float kGain = 0.6f;
  std::vector<float> line(SampleCount(period));
  std::size_t position = 0;
  for (float& sample : sound.samples) {
    // The line holds the last `period` seconds of fed values, so the period must cover at least
    // one sample.
    const float fed = sample + line[position] * kGain;
    sample = line[position] - fed * kGain;
    line[position] = fed;
    if (++position == line.size()) position = 0;
  }
}

}  // namespace

void Sound::Add(const Sound& other, double start, float gain) {
  const std::size_t offset = SampleCount(start);
  // Grows with silence if needed and never shrinks, so a sound can be added past the current end.
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
}

Sound Sound::operator+(const Sound& other) const {
  Sound sum = *this;
  sum.Add(other);
  return sum;
}

Sound Sound::operator*(float gain) const {
  Sound scaled;
  scaled.Add(*this, 0, gain);
  return scaled;
}

Sound Sound::After(double seconds) const {
  Sound delayed;
  delayed.Add(*this, seconds);
  return delayed;
}

Sound Sound::InRoom(float wetness) const {
  constexpr double kTailSeconds = 1;
  Sound dry = *this;
  // Echoes returns no more samples than it gets, so the dry sound needs this extra second for its
  // echoes to ring out.
  dry.samples.resize(samples.size() + SampleCount(kTailSeconds));
  Sound wet;
  // The uneven periods keep the four rows of echoes from falling together.
  for (const double period : {0.0297, 0.0371, 0.0411, 0.0437}) wet.Add(Echoes(dry, period), 0, wetness / 2);
  for (const double period : {0.005, 0.0017}) Diffuse(wet, period);
  return dry + wet;
}

Sound Sound::CutTo(double seconds) const {
  constexpr double kLongestFade = 0.4;
  Sound cut = *this;
  cut.samples.resize(SampleCount(seconds));
  const std::size_t fade = SampleCount(std::min(seconds / 4, kLongestFade));
  // Counts back from the end, so the last sample becomes 0. A cut to 0.12 s fades over 0.03 s, and
  // from 1.6 s upwards the fade stays at 0.4 s.
  for (std::size_t i = 0; i < fade; ++i) cut.samples.rbegin()[i] *= static_cast<float>(i) / fade;
  return cut;
}

Sound Sound::Looped(double seconds) const {
  Sound loop = Silence(seconds);
  // What runs past the end wraps onto the start: of 3 s looped to 2 s, the last second lies over
  // the first. The loop must hold at least one sample.
  for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Sound Sound::Trimmed() const {
  // Relative to the peak, so the gain does not affect where the end is cut. Silence at the start
  // remains.
  const float inaudible = Peak(*this) / 300;
  std::size_t length = samples.size();
  while (length > 0 && std::abs(samples[length - 1]) < inaudible) --length;
  return {{samples.begin(), samples.begin() + length}};
}

Sound Sound::WithPeak(float peak) const { return *this * (peak / Peak(*this)); }

Sound Sound::WithLoudness(float level) const {
  constexpr std::size_t kWindow = SampleCount(0.1);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps a running sum over the last 0.1 s, so the loudest moment counts and pauses do not
    // lower the result.
    if (i >= kWindow) energy -= samples[i - kWindow] * samples[i - kWindow];
    most = std::max(most, energy);
  }
  // The peak limit wins over the level: a sound with loudness 0.1 and peak 0.5, asked for 0.2, is
  // scaled by 1.7 and not by 2.
  return *this * std::min(level / static_cast<float>(std::sqrt(most / kWindow)), kHighestPeak / Peak(*this));
}

void Sound::Save(const std::string& path) const {
  constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SF_INFO info{.samplerate = kSampleRate, .channels = 1, .format = path.ends_with(".mp3") ? kMp3 : kWav};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    // If opening failed, the handle is null, and sf_strerror then reports the error of that
    // attempt.
    throw std::runtime_error("Cannot write " + path + ": " + sf_strerror(file.get()));
  }
}

}  // namespace kib::synth
