/*
 * Runs routines and timers by the stage's play time and frame count. A started routine runs at
 * once up to its first wait, and later passes resume it when that wait is over. What is stopped or
 * cancelled is only marked, and leaves its list as the next pass begins, so the indices of a
 * running pass hold.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/stage.hpp"

namespace kib {
namespace {

// Frame times are floats, so ninety ninetieths of a second may add up to a hair less than one.
constexpr double kTimeTolerance = 1e-5;

// A time of 1 has come at 0.999995 already.
bool HasCome(double time) { return Stage::Current().PlayTime() + kTimeTolerance >= time; }

bool IsDue(const RunningRoutine& routine, bool atFrameEnd) {
  const Wait& wait = routine.wait;
  if (routine.ended || wait.atFrameEnd != atFrameEnd) return false;
  if (atFrameEnd) return true;
  // The condition comes last, so it is not asked before a later frame and the end of the seconds.
  return Stage::Current().FrameCount() > routine.waitingSinceFrame && HasCome(routine.waitingSince + wait.seconds) &&
         (!wait.condition || wait.condition());
}

}  // namespace

void RunningRoutine::Stop() {
  ended = true;
  // A frame must not be destroyed while it runs; Resume calls Stop again once control is back.
  if (executing) return;
  // The condition may refer to locals of the frame, so it goes first.
  wait = {};
  outermost.reset();
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>();
  running->owner = &owner;
  // Read before the move below, which empties the routine's own handle.
  running->waiting = routine.frame_;
  running->waiting.promise().running = running.get();
  running->outermost.emplace(std::move(routine));
  routines_.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
  // By index, since the locals of a stopped routine may start another as they go.
  for (std::size_t index = 0; index < routines_.size(); ++index) {
    if (routines_[index]->owner == &owner) routines_[index]->Stop();
  }
}

void Scheduler::ResumeRoutines(bool atFrameEnd) {
  std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
  for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
    // Shared ownership keeps this reference good when a routine starts another and the list grows.
    RunningRoutine& routine = *routines_[index];
    bool due = false;
    if (!Guard([&] { due = IsDue(routine, atFrameEnd); })) routine.Stop();
    if (due && !routine.ended) Resume(routine);
  }
}

void Scheduler::Resume(RunningRoutine& routine) {
  routine.executing = true;
  routine.waiting.resume();
  routine.executing = false;

  const bool done = routine.outermost->frame_.done();
  // Rethrows what escaped the outermost routine, inside the guard.
  if (done) Guard([&] { routine.outermost->await_resume(); });
  if (done || routine.ended) routine.Stop();
}

void Scheduler::AddTimer(const Component& owner, float firstAfter, std::optional<float> interval, Action action) {
  const double due = Stage::Current().PlayTime() + firstAfter;
  timers_.push_back(std::make_shared<Timer>(Timer{&owner, due, interval, std::move(action)}));
}

void Scheduler::CancelTimers(const Component& owner) {
  for (const auto& timer : timers_) {
    if (timer->owner == &owner) timer->owner = nullptr;
  }
}

void Scheduler::FireTimers() {
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
  for (std::size_t index = 0, count = timers_.size(); index < count; ++index) {
    Timer& timer = *timers_[index];
    if (!timer.owner || !HasCome(timer.due)) continue;
    if (timer.interval) {
      // Counts from the due time, so lateness does not add up: due at 1 with interval 0.5, it is
      // next due at 1.5 when fired at 1.1. Fired at 3, it is due at 3, once in the next frame
      // instead of once per missed interval.
      timer.due = std::max(timer.due + *timer.interval, Stage::Current().PlayTime());
    } else {
      timer.owner = nullptr;
    }
    Guard(timer.action);
  }
}

}  // namespace kib
