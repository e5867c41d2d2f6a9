#pragma once

#include <string_view>

#include "synth/voices.hpp"

namespace kib::synth {

/// Plays a score of steps, `step` seconds each, with spaces between them: a note ("C5", "F#4", "Bb3"), a chord
/// ("C4+E4+G4"), "-" to hold the step before, or "." to rest. Throws on anything else.
Sound Tune(Voice voice, double step, std::string_view score);

/// Plays a score at the pace at which it has died away after exactly `seconds`.
Sound Jingle(Voice voice, double seconds, std::string_view score);

}  // namespace kib::synth
