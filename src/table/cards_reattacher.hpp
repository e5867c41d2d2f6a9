#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

/// Puts a card's decoration back on the card once that has a new view, and destroys it when none comes.
class CardsReattacher final : public Component {
 public:
  static constexpr int kBombAntenna = 1;

  std::string HostCardUID;
  Vec2 OriginalLocalScale{1, 1};
  Vec2 OriginalLocalPosition;
  int ReattachType = 0;

 private:
  void Step() override;

  float nextCheckTime = 0;
  int rechecks_ = 0;
};

}  // namespace kib
