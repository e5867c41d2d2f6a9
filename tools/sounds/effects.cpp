/*
 * Holds the recipes for the sounds that are built into the client, as a table of names, peaks and
 * functions. Nothing is synthesised until a caller runs a recipe, and the peak is left for that
 * caller to apply. Longer recipes have functions of their own, and CardLanding is shared by the
 * placing, shuffling and reward sounds. Entries marked exactLength depend on their timing:
 * hatch_loop folds eight steps of 0.0625 s into exactly 0.5 s, so trimming its end would upset the
 * loop.
 */
#include "sounds/effects.hpp"

#include "synth/tune.hpp"

namespace kib::synth {
namespace {

/// A card that slides in and lands on the felt.
Sound CardLanding(float pitch) {
  // All frequencies follow from the pitch: 220 gives 1980 and 1100 for the hiss and a glide from
  // 220 to 110, an octave down. The glide starts 12 ms late, so the hiss is heard first.
  return Hiss(pitch * 9, pitch * 5, 0.1f, 0.15f) + Glide(pitch, pitch / 2, 0.08f).After(0.012) * 0.6f;
}

Sound Riffle() {
  constexpr int kCards = 18;
  Sound riffle;
  for (int card = 0; card < kCards; ++card) {
    // The cards speed up and grow louder: the gaps shrink from 35.5 ms to 19.5 ms, and the gain
    // rises from 0.4 to 0.74. The last card starts at 0.4675 s, ahead of the landing at 0.58 s.
    // The start times would run backwards after card 36, which limits how far kCards can grow.
    riffle.Add(Hiss(1800 + card * 70, 1400, 0.04f), card * (0.036 - card * 0.0005), 0.4f + card * 0.02f);
  }
  return riffle + CardLanding(220).After(0.58);
}

Sound Fanfare() {
  // The three parts share a step of 0.11 s. After six steps, at 0.66 s, the bell enters together
  // with the horn's full chord and the bass's last C3, so a change to one string has to keep that
  // alignment. The room is applied to the sum, so that all parts ring in the same one.
  return (Tune(Horn, 0.11, "G4 C5 E5 E5+G5 - C5+E5 C5+E5+G5 - - - - -") +
          Tune(Bell, 0.11, ". . . . . . C6 E6 G6 C7") * 0.3f + Tune(Bass, 0.11, "C3 . . G2 . . C3") * 0.4f)
      .InRoom();
}

/// The call from 0 to 0.76 s and the failed call from 1.11 to 2 s, for when the store's pack is missing.
Sound CallPack() { return Jingle(Bell, 0.76, "G5 C6+E6 - - - -") + Jingle(Marimba, 0.89, "E5 D5 A4 - -").After(1.11); }

// Everything with a pitch is in C major, like the music.
constexpr Effect kEffects[] = {
    {"click", 0.8f, [] { return Tune(WoodBlock, 0.1, "G5"); }},
    {"bubble", 0.8f, [] { return Tune(Droplet, 0.1, "C5"); }},

    {"deal", 0.7f, [] { return Hiss(2200, 3400, 0.07f, 0.2f); }},
    {"draw", 0.6f, [] { return Hiss(1300, 3600, 0.16f, 0.35f); }},
    {"select", 0.8f, [] { return Tune(WoodBlock, 0.1, "C5") + Hiss(2600, 3000, 0.04f) * 0.4f; }},
    {"place_1", 0.7f, [] { return CardLanding(196); }},
    {"place_2", 0.7f, [] { return CardLanding(220); }},
    {"place_3", 0.7f, [] { return CardLanding(262); }},
    {"shuffle", 0.7f, Riffle},
    {"plup", 0.9f, [] { return Glide(330, 880, 0.11f); }},
    {"turn", 0.3f, [] { return Tune(Bell, 0.09, "G5 C6").InRoom(); }},
    {"skip", 0.3f, [] { return Tune(Marimba, 0.08, "G5 C5") + Hiss(3000, 900, 0.2f, 0.3f) * 0.3f; }},
    {"boom", 0.9f, [] { return (Hiss(700, 60, 1.1f, 0.01f) + Glide(130, 40, 0.7f) * 0.8f).InRoom(); }},
    {"splat", 0.9f,
     [] { return Hiss(2400, 300, 0.26f) + Glide(420, 90, 0.16f) + Glide(300, 700, 0.07f).After(0.09) * 0.3f; }},
    {"win", 0.85f, [] { return Tune(Bell, 0.09, "C5 E5 G5 C6 . G5 C5+E5+C6+E6").InRoom(); }},
    {"chat_1", 0.2f, [] { return Tune(Droplet, 0.07, "E5 G5"); }},
    {"chat_2", 0.2f, [] { return Tune(Droplet, 0.07, "D5 A5"); }},
    {"chat_3", 0.2f, [] { return Tune(Droplet, 0.07, "G5 E5"); }},
    {"call_pack", 0.45f, CallPack, true},

    {"score_tick", 0.6f, [] { return Tune(WoodBlock, 0.1, "C6"); }},
    {"score_win", 0.85f, Fanfare},
    {"achievement", 0.85f, [] { return Tune(MusicBox, 0.08, "E5 G5 A5 C6 E6+G6").InRoom(0.3f); }},
    {"level_up", 0.9f, [] { return Tune(Pluck, 0.06, "C4 E4 G4 C5 E5 G5 . E5+G5+C6").InRoom(0.3f); }},
    {"hatch_loop", 0.25f, [] { return Tune(Marimba, 0.0625, "C5 E5 G5 A5 D5 G5 A5 C6").Looped(0.5); }, true},
    {"reward_1", 0.6f, [] { return CardLanding(196) + Tune(MusicBox, 0.05, "G5 C6") * 0.6f; }},
    {"reward_2", 0.6f, [] { return CardLanding(220) + Tune(MusicBox, 0.05, "A5 D6") * 0.6f; }},
    {"reward_3", 0.6f, [] { return CardLanding(262) + Tune(MusicBox, 0.05, "C6 E6") * 0.6f; }},

    {"experience_tick", 0.6f, [] { return Tune(Marimba, 0.1, "G5").CutTo(0.12); }},
    {"redeem", 0.3f, [] { return Tune(MusicBox, 0.06, "G6 C7 . A6 E7").InRoom(); }},
    {"lobby_notify", 0.7f, [] { return Tune(Marimba, 0.08, "E5 A5"); }},
    {"invite", 0.3f, [] { return Tune(Bell, 0.13, "E5 G5 D6 C6").InRoom(); }},

    {"bet_click", 0.5f, [] { return Tune(WoodBlock, 0.045, "E6 A6"); }},
    {"bet_countdown", 0.25f, [] { return Tune(Marimba, 0.25, "G5 . C5 . G5 . C5 . G5 C5 G5 C5 G5 G5 C6"); }},
    {"tournament_win", 0.45f, Fanfare},
    {"tournament_lose", 0.3f, [] { return Tune(Keys, 0.22, "E5 D5 C5 A3+E4+A4").InRoom(); }},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run.
std::span<const Effect> Effects() { return kEffects; }

}  // namespace kib::synth
