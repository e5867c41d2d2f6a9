#pragma once

#include "match/results/winners_scene.hpp"

namespace kib {

/// On the winner panel; the end of the panel's animation reaches the scene through it.
class WinnersContainer final : public Component {
 public:
  void ShowWinnerAnimationEnd() { winScene->ShowWinnerAnimationEnd(); }

  Ref<WinnersScene> winScene;
};

}  // namespace kib
