#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Base of a window that is shown and closed through two operations, with a plain grow-and-fade animation on offer.
class UIWindow : public Component {
 public:
  virtual void ShowWindow() = 0;
  virtual void CloseWindow() = 0;

  /// Type 0 grows the window from its present scale and alpha; any other shrinks it away and destroys it.
  void StartAnim(int type);

 private:
  Routine GrowIn();
  Routine ShrinkAway();

  RoutineHandle animation_;
};

/// Marks a window that has show and hide clips.
class QXAnimatedWindow final : public Component {};

}  // namespace kib
