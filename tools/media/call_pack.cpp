#include "media/media_sets.hpp"
#include "synth/tune.hpp"

namespace kib::media {
namespace {

using namespace synth;

/// A stretch of the pack, in seconds, and what is heard there.
struct Stretch {
  double start;
  double end;
  Voice voice;
  const char* score;
};

// The times are those of the catalogue's "Sounds" items. A call rises, and the failed call after it falls.
constexpr Stretch kStretches[] = {
    {1, 1.9, Horn, "E4 Eb4 D4 - -"},    // The failed call of Sounds 13 to 18
    {2, 2.64, Bell, "G5 C6+E6 - - -"},  // Sounds 1 and 2
    {2.81, 3.5, Marimba, "E5 D5 A4 - -"},
    {3.7, 4.31, Marimba, "C5 E5 G5 C6 - -"},  // Sound 3
    {4.6, 5.3, Marimba, "G4 E4 C4 A3 - -"},
    {5.47, 6, Pluck, "G4 C5 E5+G5 - - -"},  // Sound 4
    {6.1, 6.7, Pluck, "A4 F4 D4 - -"},
    {6.8, 7.17, Droplet, "C5 G5 C6"},  // Sound 5
    {7.5, 7.8, Droplet, "G4 C4"},
    {8.2, 8.9, Horn, "G4 . G4 C5+E5 - - - -"},  // Sound 6
    {9.35, 10, Horn, "C4 - G3 - - -"},
    {10.36, 11.45, Flute, "C5 E5 G5 E5 A5 - C6 - - -"},  // Sound 7
    {11.8, 13.3, Flute, "A5 - G5 - E5 D5 A4 - - -"},
    {14.15, 14.6, Arcade, "C5 G5 E5 C6 -"},  // Sound 8
    {14.8, 15.36, Arcade, "G4 E4 C4 G3 - -"},
    {15.9, 16.9, MusicBox, "E6 G6 E6 C6 G6 C7 - - -"},  // Sound 9
    {17.15, 18.53, MusicBox, "E6 D6 C6 B5 - A5 - -"},
    {18.62, 19.17, Duck, "E4 G4 -"},  // Sound 10
    {19.63, 20.35, Duck, "D4 C4 G3 -"},
    {20.63, 20.94, WoodBlock, "C5 C5 G5 C6"},  // Sound 11
    {21.24, 22, WoodBlock, "G5 E5 . C5 . . G4"},
    {22.2, 22.5, Spring, "G4"},  // Sound 12
    {22.9, 23.4, Spring, "C4 G3 -"},
    {23.9, 25.19, Keys, "D4+F4+A4+C5 - F4+G4+B4+D5 - E4+G4+B4+E5 - - - -"},        // Sound 13
    {25.33, 26.71, Organ, "G4 C5 E5 G5 - E5 C5+G5 - - -"},                         // Sound 14
    {26.71, 27.91, Pluck, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 - - - - -"},           // Sound 15
    {28.05, 29.14, Arcade, "C5 C5 . G4 A4 C5 . D5 E5 . C6 - -"},                   // Sound 16
    {31.05, 32.43, Horn, "C4+G4 - C4+G4 C4+G4 F4+A4 - G4+B4 - G4+C5+E5 - - - -"},  // Sound 17
    {32.71, 33.63, Bell, "C6 G5 A5 E6 D6+G6 - - - -"},                             // Sound 18
    {34.19, 35.21, Ghost, "A4 E5 - -"},                                            // Halloween 1
    {35.49, 36.59, Ghost, "C5 A4 Eb4 - -"},
    {36.86, 37.95, Organ, "E5 F5 E5 - A3+C4+Eb4+A4 - - - - -"},          // Halloween 2
    {38.12, 39.5, Marimba, "A4 A4 C5 C5 Eb5 Eb5 E5 . G#5 . A4+A5 - -"},  // Halloween 3
    {39.56, 40.95, Marimba, "A5 G#5 F5 E5 Eb5 C5 B4 . A3+Eb4 - -"},
    {41.13, 41.55, SleighBells, "E6 E6 G6 -"},  // Winter 1
    {41.607, 42.09, SleighBells, "C6 G5 -"},
    {42.32, 43.54, Bell, "E6 E6 E6 - E6 G6 C6+C7 - - -"},  // Winter 2
    {43.59, 44.21, Bell, "C5 G4 - -"},
    {44.246, 44.565, Bird, "C7 E7"},         // Easter 1
    {44.952, 46.05, Spring, "C4 E4 G4 C5"},  // Easter 2, whose last stretch is also its failed call
    {46.07, 46.428, Spring, "E4"},
    {46.56, 47.16, Duck, "A4 A4 A4 C5"},  // Easter 3, likewise
    {47.17, 47.5, Duck, "E4"},
    {47.613, 48.606, Bird, "G6 G6 C7 . A6 C7 E7 -"},  // Easter 4
    {48.757, 48.98, Flute, "G5"},                     // Easter 5, likewise
    {48.98, 49.354, Flute, "E5"},
    {49.442, 50.338, Droplet, "C5 E5 D5 G5 E5 A5 C6"},  // Easter 6
    {50.74, 50.93, Droplet, "E4"},
    {51.005, 51.818, SteelDrum, "C5 . E5 G5 . A5 E5+C6 - -"},                        // Summer 1
    {52.02, 53.106, Pluck, "G4+C5+E5 . G4+C5+E5 A4+C5+F5 . B4+D5+G5 C5+E5+G5 - -"},  // Summer 2
    {53.352, 53.811, SteelDrum, "G5 E5+C6 - -"},                                     // Summer 3
};

}  // namespace

void WriteCallPack(const std::string& folder) {
  constexpr double kPackSeconds = 54.5;
  Sound pack = Sound::Silence(kPackSeconds);
  for (const auto& [start, end, voice, score] : kStretches) pack.Add(Jingle(voice, end - start, score), start);
  pack.Save(folder + "/VokSoundsPack.mp3");
}

}  // namespace kib::media
