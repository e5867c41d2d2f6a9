#pragma once

#include "table/bars/qx_radial_layout.hpp"

namespace kib {

/// An arc of player entries. The second child of each, a block of two texts, goes to the side away from the centre.
class QXPlayersHolder final : public QXRadialLayout {
 private:
  void OnPlaced(Node& entry) override;
};

}  // namespace kib
