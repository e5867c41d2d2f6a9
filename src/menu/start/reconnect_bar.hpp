#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Offers to rejoin or to abandon a match that is still running.
class ReconnectBar final : public Component {
 public:
  void Clicked();
  void CancelClicked();
};

}  // namespace kib
