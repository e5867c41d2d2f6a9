/*
 * Hands control between nested routines and notes what the innermost waits for, so that the
 * scheduler can resume just that one. Awaiting a routine links it to its caller and jumps into it;
 * its end jumps back to the caller, or returns to whoever resumed when there is none.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/scheduler.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  if (promise.caller && !promise.running->ended) return promise.caller;
  return std::noop_coroutine();
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  promise_type& promise = frame_.promise();
  promise.running = caller.promise().running;
  promise.caller = caller;
  // A stopped routine goes no deeper; control returns to Scheduler::Resume.
  if (promise.running->ended) return std::noop_coroutine();
  return frame_;
}

void Routine::await_resume() const {
  // An error inside a nested routine surfaces at the caller's co_await, where it can be caught.
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  running.wait = std::move(*this);
  running.waitingSince = Stage::Current().PlayTime();
  running.waitingSinceFrame = Stage::Current().FrameCount();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() {
  if (const auto routine = std::exchange(routine_, {}).lock()) routine->Stop();
}

}  // namespace kib
