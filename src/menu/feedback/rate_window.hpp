#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// Five stars and a way to the game's store page. Leaving it destroys it and brings the main menu back.
class RateWindow final : public Component {
 public:
  /// Only colours the stars.
  void Rate(int stars);
  void RateClicked();
  void LaterClicked();

  std::vector<Ref<Picture>> Stars;
  Ref<Node> mainMenu;

 private:
  void Step() override;
  void Leave();
};

}  // namespace kib
