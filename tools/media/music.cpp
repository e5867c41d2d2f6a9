/*
 * Composes the game's music from note strings and saves one file per track. A tune is a list of
 * bars, each pairing a melody with a Harmony that supplies chord, bass and ripple. Perform lays
 * these parts and a shaker over each other bar by bar, adds the room, then loops or trims the mix
 * and sets its peak. Tempo, voices and the choice to loop come from kTracks.
 */
#include <span>

#include "media/media_sets.hpp"
#include "synth/tune.hpp"

namespace kib::media {
namespace {

using namespace synth;

constexpr int kStepsPerBar = 8;

/// What the accompaniment plays for one bar of a harmony.
struct Harmony {
  const char* chord;
  const char* bass;
  const char* ripple;
};

constexpr Harmony kC{"E4+G4+C4", "C3 . . G2 C3 . . .", "C4 G4 E4 G4 C5 G4 E4 G4"};
constexpr Harmony kDm{"D4+F4+A4", "D3 . . A2 D3 . . .", "D4 A4 F4 A4 C5 A4 F4 A4"};
constexpr Harmony kEm{"B3+E4+G4", "E2 . . B2 E2 . . .", "B3 G4 E4 G4 B4 G4 E4 G4"};
constexpr Harmony kF{"C4+F4+A4", "F2 . . C3 F2 . . .", "C4 A4 F4 A4 C5 A4 F4 A4"};
constexpr Harmony kG{"B3+D4+G4", "G2 . . D3 G2 . . .", "B3 G4 D4 G4 B4 G4 D4 G4"};
constexpr Harmony kAm{"C4+E4+A4", "A2 . . E2 A2 . . .", "C4 A4 E4 A4 C5 A4 E4 A4"};
// The shorter strings start no new notes late in the bar, which lets a tune come to rest.
constexpr Harmony kClose{"C4+E4+G4", "C3", "C4 E4 G4 C5"};

struct Bar {
  Harmony harmony;
  const char* melody;
};

constexpr Bar kSunny[] = {
    {kC, "E5 . G5 . A5 G5 . E5"},  {kAm, "C5 . E5 . . . D5 C5"},
    {kF, "A4 . C5 . F5 E5 . C5"},  {kG, "D5 . . . . . G4 ."},
    {kC, "E5 . G5 . A5 G5 . E5"},  {kAm, "C6 . A5 . . . G5 E5"},
    {kDm, "F5 . A5 . G5 F5 . D5"}, {kG, "G5 . . . . . . ."},
    {kF, "A5 . A5 G5 . F5 . C5"},  {kEm, "G5 . G5 E5 . B4 . ."},
    {kDm, "F5 . F5 E5 . D5 . A4"}, {kG, "B4 . D5 . G5 . . ."},
    {kAm, "E5 . G5 . A5 G5 . E5"}, {kF, "C6 . A5 . . . G5 F5"},
    {kG, "D5 . G5 . E5 . D5 ."},   {kClose, "C5"},
};

constexpr Bar kEvening[] = {
    {kAm, "E5 . . . A5 . B5 C6"}, {kF, "A5 . . . . . G5 F5"},
    {kC, "E5 . . G5 . . C5 ."},   {kG, "D5 . . . . . . ."},
    {kAm, "E5 . . . A5 . B5 C6"}, {kF, "C6 . . D6 C6 . A5 ."},
    {kC, "G5 . . E5 . . G5 ."},   {kG, "B5 . . . . . . ."},
    {kDm, "A5 . . F5 . . D5 ."},  {kEm, "G5 . . E5 . . B4 ."},
    {kF, "C5 . F5 . A5 . C6 ."},  {kG, "B5 . . G5 . . D5 ."},
    {kF, "A5 . . . G5 . F5 ."},   {kClose, "E5"},
};

// The one tune without kClose at its end, so the loop runs from the Em bar straight back into the
// opening Am.
constexpr Bar kWaiting[] = {
    {kAm, "A4 . . E5 . . C5 ."}, {kAm, ". . A4 C5 E5 . D5 ."}, {kF, "C5 . . F5 . . A4 ."},  {kG, ". . B4 D5 G5 . D5 ."},
    {kAm, "E5 . . A5 . . E5 ."}, {kC, ". . G5 E5 C5 . E5 ."},  {kDm, "F5 . . D5 . . A4 ."}, {kEm, "B4 . . E5 . . G4 ."},
};

constexpr Bar kApplause[] = {
    {kC, "G4 C5 E5 G5 . E5 G5 ."}, {kF, "A5 . F5 A5 . C6 A5 ."},  {kC, "G5 . E5 C5 . E5 G5 ."},
    {kG, "D5 . G5 . B4 . . ."},    {kC, "G4 C5 E5 G5 . E5 G5 ."}, {kF, "A5 . F5 A5 . C6 D6 ."},
    {kAm, "E6 . C6 A5 . C6 E5 ."}, {kEm, "G5 . B5 . E5 . . ."},   {kF, "F5 . A5 C6 . A5 F5 ."},
    {kC, "E5 . G5 C6 . G5 E5 ."},  {kG, "D5 . G5 . A5 . B5 ."},   {kClose, "E5+C6"},
};

struct Track {
  // The extension also picks the format: Save writes MP3 for ".mp3" and WAV otherwise.
  const char* file;
  double beatsPerMinute;
  Voice lead;
  Voice backing;
  float shaker;
  std::span<const Bar> bars;
  bool loops = false;
};

// The loop is a WAV because MP3 blurs the two ends of a file, which would be heard at the seam.
constexpr Track kTracks[] = {
    {"Menu1.mp3", 96, Marimba, Keys, 0.07f, kSunny},
    {"Menu2.mp3", 80, MusicBox, Pluck, 0.03f, kEvening},
    {"Matchmaking.wav", 112, Pluck, Marimba, 0.1f, kWaiting, true},
    {"Score.mp3", 116, SteelDrum, Pluck, 0.1f, kApplause},
};

Sound Perform(const Track& track) {
  constexpr float kPeak = 0.85f;
  // Half a beat in seconds. At 96 beats per minute a step lasts 0.3125 s and a bar of eight steps
  // 2.5 s, so the 16 bars of kSunny take 40 s.
  const double step = 30 / track.beatsPerMinute;
  const double barSeconds = step * kStepsPerBar;
  const Sound shaker = Tune(Shaker, step, ". C8 E8 C8 . C8 E8 .");
  Sound music;
  double start = 0;
  for (const auto& [harmony, melody] : track.bars) {
    // These gains only set the balance between the parts, because WithPeak rescales the finished
    // mix.
    music.Add(Tune(track.lead, step, melody), start, 0.7f);
    music.Add(Tune(track.backing, step, harmony.ripple), start, 0.2f);
    // The chord is a single entry, so its step is the whole bar.
    music.Add(Tune(Pad, barSeconds, harmony.chord), start, 0.3f);
    music.Add(Tune(Bass, step, harmony.bass), start, 0.45f);
    music.Add(shaker, start, track.shaker);
    // Bars start on an exact grid. Notes that ring longer overlap the next bar, as Add mixes and
    // does not overwrite.
    start += barSeconds;
  }
  music = music.InRoom(0.25f);
  // The room must come before this, so that Looped can fold its tail from the end onto the
  // beginning. After the last bar, start is the length of the whole tune.
  return (track.loops ? music.Looped(start) : music.Trimmed()).WithPeak(kPeak);
}

}  // namespace

void WriteMusic(const std::string& folder) {
  for (const Track& track : kTracks) Perform(track).Save(folder + "/" + track.file);
}

}  // namespace kib::media
