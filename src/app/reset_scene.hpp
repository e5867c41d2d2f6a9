#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Closes the socket, destroys all but a few lasting objects and loads the menu, which then starts from a clean state.
class ResetScene final : public Component {
 private:
  void Start() override { StartRoutine(Run()); }

  Routine Run();
  void DestroyEverything();
  void DestroyChildrenOf(const Node& parent);
};

}  // namespace kib
