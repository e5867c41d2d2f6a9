/*
 * Advances one clip at a time by the frame time, calling its marks and end operations on the way.
 * Those operations may stop or replace the clip, so Stop raises a run number, and the code
 * compares it after calling out to learn whether its clip is still the current one.
 */
#include "engine/animation/animator.hpp"

#include <stdexcept>

#include "engine/scene/time.hpp"

namespace kib {
namespace {

/// Takes a copy, since an operation may add to its own clip.
void CallAll(const std::vector<Action> actions) {
  for (const Action& action : actions) Guard(action);
}

}  // namespace

AnimationClip& Animator::Define(std::string_view name) { return clips_[std::string(name)]; }

AnimationClip& Animator::DefineDefault(std::string_view name) {
  default_ = name;
  // The start waits for the next Animate, which leaves time to add curves to the clip; a Restart
  // or Stop before then cancels it.
  defaultDue_ = true;
  return Define(name);
}

void Animator::Play(std::string_view name) {
  if (!IsPlaying(name)) Restart(name);
}

void Animator::Restart(std::string_view name) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) throw std::out_of_range("No clip \"" + std::string(name) + "\" at " + GetNode().Path());

  Stop();
  current_ = found->first;
  playing_ = &found->second;
  time_ = 0;
  nextMark_ = 0;
  found->second.Pose(0);
  CallAll(found->second.onStart_);
}

void Animator::Stop() {
  playing_ = nullptr;
  defaultDue_ = false;
  ++run_;
}

void Animator::OnShown() {
  if (!playing_ && !default_.empty()) Restart(default_);
}

void Animator::Animate() {
  // For a default clip that was defined when the animator was already showing.
  if (std::exchange(defaultDue_, false)) OnShown();
  if (!playing_) return;

  time_ += Time::Delta() * std::max(Speed, 0.0f);
  const AnimationClip& clip = *playing_;
  clip.Pose(time_);
  if (CallDueMarks() && playing_ && time_ >= clip.Length()) Finish();
}

bool Animator::CallDueMarks() {
  const unsigned run = run_;
  while (run == run_ && playing_ && nextMark_ < playing_->marks_.size() && playing_->marks_[nextMark_].time <= time_) {
    // The action is copied and the index moved on before the call, since the action may add marks
    // to this clip or restart it.
    Guard(Action(playing_->marks_[nextMark_++].action));
  }
  return run == run_;
}

void Animator::Finish() {
  const AnimationClip& clip = *playing_;
  if (clip.loops_) {
    time_ = clip.Length() > 0 ? Repeat(time_, clip.Length()) : 0;
    nextMark_ = 0;
    clip.Pose(time_);
  } else {
    Stop();
  }

  // Taken after the Stop above, so that only an operation's own Stop or Restart keeps the
  // following clip from starting.
  const unsigned run = run_;
  CallAll(clip.onEnd_);
  if (run == run_ && !clip.next_.empty()) Restart(clip.next_);
}

}  // namespace kib
