#pragma once

#include "tests/harness/harness.hpp"

namespace kib {

/// What a window needs to be shown alone: "Canvas" over the backdrop, the English texts, the catalogue, the sound
/// system and the avatars. No scene is loaded.
void StartServices(Harness& game);

/// The same with a live `Connection` that is open on the fake socket and logged in as Ann (id 1001, "ann-1001").
/// Nothing counts as sent yet.
void SignIn(Harness& game);

}  // namespace kib
