/*
 * Ties a component to the current stage, which holds its timers, routines and queues. Changes to
 * whether it is shown go through `RefreshShown`, which compares the wanted state with the last one
 * told and calls `OnShown` or `OnHidden` on a difference.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

Component::Component() = default;

Component::~Component() {
  if (typeSlot_ >= 0) Stage::Current().lookups_.RemoveComponent(*this);
}

void Component::Step() {
  stepsNothing_ = true;
  Stage::Current().idleFound_ = true;
}

void Component::Animate() {
  animatesNothing_ = true;
  Stage::Current().idleFound_ = true;
}

void Component::SetEnabled(bool enabled) {
  // Before the component has a node, just the flag is stored.
  if (std::exchange(enabled_, enabled) == enabled || !node_) return;
  node_->InvalidateLayout();
  RefreshShown();
}

void Component::Remove() { Stage::Current().doomedComponents_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (finished_) return {};
  // Set before the start, which runs the routine to its first wait, so that a `StopRoutines` from
  // within it still reaches the scheduler.
  ownsRoutines_ = true;
  return Stage::Current().scheduler_->Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  handle = StartRoutine(std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(ownsRoutines_, false)) Stage::Current().scheduler_->StopRoutines(*this);
}

void Component::After(float seconds, Action action) {
  Stage::Current().scheduler_->AddTimer(*this, seconds, std::nullopt, std::move(action));
}

void Component::Every(float firstAfter, float interval, Action action) {
  Stage::Current().scheduler_->AddTimer(*this, firstAfter, interval, std::move(action));
}

void Component::CancelTimers() { Stage::Current().scheduler_->CancelTimers(*this); }

void Component::RefreshShown() {
  const bool shown = IsRunning() && !finished_;
  if (shown == shown_) return;

  Stage& stage = Stage::Current();
  // `shown_` stays false meanwhile, so a component that is switched off again before the build
  // ends gets neither call.
  if (shown && stage.buildDepth_ > 0) {
    stage.awaitingBuild_.emplace_back(this);
    return;
  }
  // Stored before the callbacks, so that one which changes the state again compares with the new
  // value.
  shown_ = shown;
  if (shown) {
    everShown_ = true;
    if (!started_) stage.dueStarts_.emplace_back(this);
    Guard([this] { OnShown(); });
  } else {
    if (Input::Selected() == this) Input::Select(nullptr);
    Guard([this] { OnHidden(); });
  }
}

}  // namespace kib
