#pragma once

#include <string_view>

namespace kib {

class Harness;
class SimpleTutorialActor;

/// From the logged-in menu to the tutorial's welcome; its table is not ready yet.
SimpleTutorialActor& OpenTutorial(Harness& game);
void PressCard(Harness& game, std::string_view uid);
/// Does with the pointer what each step asks for, and stops as `step` begins.
void PlayTutorialTo(Harness& game, int step);

}  // namespace kib
