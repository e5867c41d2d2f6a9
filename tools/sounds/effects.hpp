#pragma once

#include <span>

#include "synth/sound.hpp"

namespace kib::synth {

/// A sound that is built into the client, and how to make it.
struct Effect {
  const char* name;
  /// High for sounds that the game plays at a small volume, low for those that it plays at full volume.
  float peak;
  Sound (*recipe)();
  /// Keeps the recipe's exact length, for loops and packs.
  bool exactLength = false;
};

std::span<const Effect> Effects();

}  // namespace kib::synth
