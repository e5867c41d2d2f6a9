#pragma once

#include "synth/sound.hpp"

namespace kib::synth {

/// An instrument: one note of a pitch in hertz, held for some seconds. Struck notes ring for as long as they like.
using Voice = Sound (*)(float pitch, float seconds);

Sound Bell(float pitch, float seconds);
Sound MusicBox(float pitch, float seconds);
Sound Marimba(float pitch, float seconds);
Sound WoodBlock(float pitch, float seconds);
Sound SteelDrum(float pitch, float seconds);
Sound Pluck(float pitch, float seconds);
Sound Keys(float pitch, float seconds);
Sound Bass(float pitch, float seconds);
Sound SleighBells(float pitch, float seconds);
Sound Shaker(float pitch, float seconds);

Sound Pad(float pitch, float seconds);
Sound Flute(float pitch, float seconds);
Sound Horn(float pitch, float seconds);
Sound Organ(float pitch, float seconds);
Sound Arcade(float pitch, float seconds);
Sound Ghost(float pitch, float seconds);
Sound Duck(float pitch, float seconds);
Sound Bird(float pitch, float seconds);
Sound Spring(float pitch, float seconds);
Sound Droplet(float pitch, float seconds);

/// A pure tone that slides from one pitch to another as it dies away.
Sound Glide(float from, float to, float seconds);
/// Soft noise whose centre slides from one pitch to another. It swells for the given part of its length.
Sound Hiss(float from, float to, float seconds, float swell = 0.05f);

}  // namespace kib::synth
