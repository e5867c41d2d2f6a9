#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kib {

struct RunningRoutine;

/// A coroutine that does something over time. It does nothing until `Component::StartRoutine` gets it or another
/// routine awaits it. Take arguments by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Return {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine can `co_await`, besides another routine.
struct [[nodiscard]] Wait {
  bool atFrameEnd = false;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// The end of this frame, after the drawing; when already there, that of the next.
inline Wait EndOfFrame() { return {.atFrameEnd = true}; }
/// At least until the next frame.
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
/// No time at all when the condition already holds. It may capture the routine's locals by reference.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// Remembers a started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace kib
