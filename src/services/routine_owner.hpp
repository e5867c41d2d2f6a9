#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// The component or node that a helper starts its routine on. The routine ends when that is destroyed or hidden.
class RoutineOwner {
 public:
  RoutineOwner(Component& component) : component_(component) {}
  RoutineOwner(Node& node) : component_(node.GetOrAdd<Runner>()) {}

  RoutineHandle Start(Routine routine) const { return component_.StartRoutine(std::move(routine)); }

 private:
  class Runner final : public Component {};

  Component& component_;
};

}  // namespace kib
