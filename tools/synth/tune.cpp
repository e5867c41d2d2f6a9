/*
 * Turns a written score into one mixed sound. A step is split into chord notes, whose names become
 * hertz for the voice, and the results are added at the step's start time. The jingle derives its
 * step from the wanted duration, then finishes the mix with room, cut and level.
 */
#include "synth/tune.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace kib::synth {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) words.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

float Pitch(std::string_view note) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr float kPitchOfC0 = 16.3516f;
  // The index counts semitones above C, with spaces for the sharps: A is at 9, so "A4" gives
  // 16.3516 * 2^(4 + 9/12) = 440 Hz.
  const std::size_t letter = kSemitones.find(note.front());
  if (letter == std::string_view::npos || !std::isdigit(note.back())) {
    throw std::invalid_argument("Not a note: " + std::string(note));
  }
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  return kPitchOfC0 * std::exp2(note.back() - '0' + (static_cast<int>(letter) + accidental) / 12.0f);
}

}  // namespace

Sound Tune(Voice voice, double step, std::string_view score) {
  const auto steps = Split(score, ' ');
  Sound tune;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "." || steps[i] == "-") continue;
    // Counts the step itself plus the "-" after it, so "C4 - -" sounds for three steps.
    std::size_t held = 1;
    while (i + held < steps.size() && steps[i + held] == "-") ++held;
    const auto chord = Split(steps[i], '+');
    for (const auto note : chord) tune.Add(voice(Pitch(note), step * held), step * i, 1 / std::sqrt(chord.size()));
  }
  return tune;
}

Sound Jingle(Voice voice, double seconds, std::string_view score) {
  constexpr double kPlayedPart = 0.8;
  constexpr float kLoudness = 0.17f;
  // Two seconds over eight steps give 0.2 s each, leaving 0.4 s to ring out.
  const double step = seconds * kPlayedPart / Split(score, ' ').size();
  return Tune(voice, step, score).InRoom(0.15f).CutTo(seconds).WithLoudness(kLoudness);
}

}  // namespace kib::synth
