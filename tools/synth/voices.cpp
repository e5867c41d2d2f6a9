/*
 * Synthesizes the instruments from a few generators. Struck voices sum decaying sines and mostly
 * ignore the requested duration, while blown voices shape a stack of harmonics to fit it. The rest
 * come from a gliding sine or filtered noise, and one voice layers noise over struck partials. A
 * call builds its own samples and keeps no state for the next one, so equal arguments give equal
 * sound.
 */
#include "synth/voices.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace kib::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 12800 Hz, below the 16000 Hz that this sample rate can carry. Partials above it are left out, as
// they could fold back as false lower tones.
constexpr float kHighestPitch = kSampleRate * 0.4f;

/// One sine of a struck note. `ring` is the seconds in which it falls by 60 dB.
struct Partial {
  float ratio;
  float gain;
  float ring;
};

/// The shape of a blown or bowed note. `scoop` and `slide` are semitones off pitch at its start and at its end.
struct Breath {
  float attack = 0.02f;
  float release = 0.06f;
  // Depth in semitones either way; the rate below is in hertz.
  float vibrato = 0;
  float vibratoRate = 5.5f;
  float scoop = 0;
  float slide = 0;
};

float Seconds(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

// Needs at least one partial, since the longest ring sets the note's length. The attack is a
// linear ramp laid over the finished sum.
Sound Struck(float pitch, std::initializer_list<Partial> partials, float attack = 0.002f) {
  Sound note = Sound::Silence(std::ranges::max(partials, {}, &Partial::ring).ring);
  for (const Partial& partial : partials) {
    if (pitch * partial.ratio > kHighestPitch) continue;
    // A damped resonator gives the sine without a call to sin() for each sample.
    const std::size_t length = SampleCount(partial.ring);
    const double step = kTurn * pitch * partial.ratio / kSampleRate;
    // Multiplied in once per sample, this reaches 0.001, which is -60 dB, after `length` samples.
    const double damping = std::pow(0.001, 1.0 / length);
    const double pull = 2 * damping * std::cos(step);
    double previous = 0;
    // Starting from 0 and this value, the recurrence yields gain * damping^i * sin((i + 1) *
    // step).
    double current = partial.gain * std::sin(step);
    for (std::size_t i = 0; i < length; ++i) {
      note.samples[i] += current;
      const double next = pull * current - damping * damping * previous;
      previous = current;
      current = next;
    }
  }
  for (std::size_t i = 0; i < SampleCount(attack); ++i) note.samples[i] *= Seconds(i) / attack;
  return note;
}

// `harmonics` holds the gains of the 1st, 2nd, 3rd multiple of the pitch and so on, so a zero
// keeps the place of a silent one.
Sound Blown(float pitch, float seconds, std::initializer_list<float> harmonics, Breath breath) {
  constexpr float kScoopSeconds = 0.04f;
  // The fade straddles the nominal end: at `seconds` the level is down to half, and it reaches
  // zero half a release later.
  const float length = seconds + breath.release / 2;
  Sound note = Sound::Silence(length);
  double phase = 0;
  for (std::size_t i = 0; i < note.samples.size(); ++i) {
    const float time = Seconds(i);
    const float bend = breath.vibrato * std::sin(kTurn * breath.vibratoRate * time) +
                       breath.scoop * std::exp(-time / kScoopSeconds) + breath.slide * time / length;
    // Accumulating phase keeps the wave continuous while the bend changes the pitch; 12 semitones
    // of bend double the step.
    phase += kTurn * pitch * std::exp2(bend / 12) / kSampleRate;
    float value = 0;
    int number = 0;
    for (const float gain : harmonics) {
      if (++number * pitch < kHighestPitch) value += gain * std::sin(phase * number);
    }
    // The smallest ramp wins, so a note too short for both fades peaks below full level instead of
    // jumping.
    note.samples[i] = value * std::min({1.0f, time / breath.attack, (length - time) / breath.release}) / 2;
  }
  return note;
}

/// Rises for the first `swell` of the way and then dies away to nothing.
float Burst(float progress, float swell) {
  // With a swell of 0 this branch is never taken for progress from 0 up, which avoids dividing by
  // zero.
  if (progress < swell) return progress / swell;
  const float left = (1 - progress) / (1 - swell);
  return left * left * left;
}

}  // namespace

Sound Bell(float pitch, float) {
  return Struck(pitch, {{1, 1, 1.3f}, {2.003f, 0.3f, 0.8f}, {3.01f, 0.12f, 0.4f}, {4.2f, 0.06f, 0.2f}});
}

Sound MusicBox(float pitch, float) { return Struck(pitch, {{1, 1, 1}, {2.76f, 0.1f, 0.3f}, {5.4f, 0.1f, 0.12f}}); }

Sound Marimba(float pitch, float) { return Struck(pitch, {{1, 1, 0.6f}, {4, 0.28f, 0.14f}, {9.2f, 0.06f, 0.04f}}); }

Sound WoodBlock(float pitch, float) {
  return Struck(pitch, {{1, 1, 0.09f}, {2.4f, 0.3f, 0.04f}, {4.1f, 0.1f, 0.02f}}, 0.0007f);
}

// The partials at 2 and 2.012 beat against each other, about 5 times a second at 440 Hz.
Sound SteelDrum(float pitch, float) {
  return Struck(pitch, {{1, 0.8f, 0.8f}, {2, 0.5f, 0.6f}, {2.012f, 0.3f, 0.7f}, {3.02f, 0.25f, 0.35f}}, 0.008f);
}

Sound Pluck(float pitch, float) {
  return Struck(pitch, {{1, 0.8f, 0.9f}, {2, 0.45f, 0.55f}, {3, 0.28f, 0.35f}, {4, 0.14f, 0.22f}, {5, 0.08f, 0.15f}});
}

Sound Keys(float pitch, float) {
  return Struck(pitch, {{1, 0.6f, 2.2f}, {1.003f, 0.4f, 2}, {2, 0.25f, 1.2f}, {3, 0.08f, 0.5f}, {7, 0.02f, 0.1f}},
                0.006f);
}

Sound Bass(float pitch, float) { return Struck(pitch, {{1, 1, 1.4f}, {2, 0.5f, 0.9f}, {3, 0.18f, 0.4f}}, 0.008f); }

// The partials start at twice the given pitch. A fainter second shake follows 23 ms after the
// first, under a short hiss that does not depend on the pitch.
Sound SleighBells(float pitch, float) {
  const Sound shake = Struck(pitch, {{2, 0.4f, 0.35f}, {2.13f, 0.3f, 0.3f}, {3.07f, 0.3f, 0.25f}, {4.4f, 0.2f, 0.2f}});
  return shake + shake.After(0.023) * 0.6f + Hiss(6000, 7000, 0.14f) * 0.4f;
}

Sound Shaker(float pitch, float) { return Hiss(pitch, pitch * 1.3f, 0.09f, 0.2f); }

// The ring scales with the held time: the main partial has fallen by 20 dB after `seconds`, a
// third of its 60 dB.
Sound Pad(float pitch, float seconds) {
  return Struck(pitch, {{1, 1, seconds * 3}, {2.004f, 0.3f, seconds * 2}}, 0.4f);
}

Sound Flute(float pitch, float seconds) {
  return Blown(pitch, seconds, {1, 0.22f, 0.08f}, {.attack = 0.035f, .vibrato = 0.12f, .scoop = -0.4f});
}

Sound Horn(float pitch, float seconds) {
  return Blown(pitch, seconds, {0.7f, 0.55f, 0.4f, 0.22f, 0.12f, 0.05f}, {.vibrato = 0.06f, .scoop = -0.8f});
}

Sound Organ(float pitch, float seconds) {
  return Blown(pitch, seconds, {0.7f, 0.5f, 0.2f, 0.3f, 0, 0.1f},
               {.attack = 0.01f, .vibrato = 0.08f, .vibratoRate = 7});
}

// Only odd harmonics sound, giving a hollow tone close to a square wave.
Sound Arcade(float pitch, float seconds) {
  return Blown(pitch, seconds, {1, 0, 0.3f, 0, 0.15f, 0, 0.06f}, {.attack = 0.003f, .release = 0.02f});
}

Sound Ghost(float pitch, float seconds) {
  return Blown(pitch, seconds, {1, 0.1f}, {.attack = 0.1f, .release = 0.2f, .vibrato = 0.6f, .scoop = -3, .slide = -1});
}

// Falls from about two semitones above the pitch to two below, with the third harmonic the
// loudest.
Sound Duck(float pitch, float seconds) {
  return Blown(pitch, seconds * 0.8f, {0.2f, 0.35f, 0.7f, 0.6f, 0.3f, 0.15f}, {.scoop = 2, .slide = -2});
}

Sound Bird(float pitch, float seconds) {
  return Blown(pitch, seconds * 0.6f, {1, 0.05f},
               {.attack = 0.008f, .release = 0.03f, .vibrato = 0.7f, .vibratoRate = 38, .scoop = -6, .slide = 2});
}

// For one second held, the note lasts 0.7 + 0.8 / 2 = 1.1 s and is already fading from 0.3 s on.
Sound Spring(float pitch, float seconds) {
  return Blown(
      pitch, seconds * 0.7f, {1, 0.4f, 0.15f},
      {.attack = 0.004f, .release = seconds * 0.8f, .vibrato = 1.6f, .vibratoRate = 19, .scoop = -9, .slide = 3});
}

Sound Droplet(float pitch, float) { return Glide(pitch * 0.7f, pitch * 2, 0.13f); }

Sound Glide(float from, float to, float seconds) {
  Sound tone = Sound::Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    const float progress = Seconds(i) / seconds;
    // The pitch moves by equal ratios in equal times: from 350 to 1000 Hz, halfway is about 592
    // Hz, not 675.
    phase += kTurn * from * std::pow(to / from, progress) / kSampleRate;
    // Dividing by the length makes the rise last 3 ms however long the tone is.
    tone.samples[i] = std::sin(phase) * Burst(progress, 0.003f / seconds);
  }
  return tone;
}

Sound Hiss(float from, float to, float seconds, float swell) {
  // Seeding from the pitches makes the noise repeat exactly from run to run.
  std::mt19937 random(static_cast<unsigned>(from + to));
  Sound noise = Sound::Silence(seconds);
  float smooth = 0;
  float smoother = 0;
  float rumble = 0;
  for (std::size_t i = 0; i < noise.samples.size(); ++i) {
    const float progress = Seconds(i) / seconds;
    // The share of the gap to its input that a low-pass filter closes per sample; a higher pitch
    // follows faster and lets more treble through.
    const float follow = 1 - std::exp(-kTurn * std::lerp(from, to, progress) / kSampleRate);
    const float white = static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) * 2 - 1;
    smooth += (white - smooth) * follow;
    smoother += (smooth - smoother) * follow;
    rumble += (smoother - rumble) * follow / 2;
    // Two low-pass stages remove the highs, and subtracting a slower third removes the lows,
    // leaving a band around the moving pitch.
    noise.samples[i] = (smoother - rumble) * Burst(progress, swell);
  }
  // The filters' output level varies with the pitch, so the peak is set afterwards for callers to
  // scale.
  return noise.WithPeak(1);
}

}  // namespace kib::synth
