#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

/// A started routine together with those nested in it, and what the innermost waits for.
struct RunningRoutine {
  void Stop();

  std::optional<Routine> outermost;
  const Component* owner = nullptr;
  Routine::Frame waiting;
  Wait wait;
  double waitingSince = 0;
  std::int64_t waitingSinceFrame = 0;
  bool executing = false;
  bool ended = false;
};

/// Keeps the stage's routines and timers, and runs those that are due.
class Scheduler {
 public:
  RoutineHandle Start(const Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void ResumeRoutines(bool atFrameEnd);

  /// A timer without an interval fires once.
  void AddTimer(const Component& owner, float firstAfter, std::optional<float> interval, Action action);
  void CancelTimers(const Component& owner);
  void FireTimers();

 private:
  struct Timer {
    Ref<const Component> owner;
    double due;
    std::optional<float> interval;
    Action action;
  };

  static void Resume(RunningRoutine& routine);

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace kib
