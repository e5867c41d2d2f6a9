#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "engine/animation/ease.hpp"

namespace kib {

class Node;

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Of the way from the keyframe before to this one.
  Ease ease = Ease::Smooth;
};

/// In order of time. Before the first and after the last, the value stands still.
using Keyframes = std::vector<Keyframe>;

/// Values that change over time, and operations to call on the way. It lasts until its last keyframe or mark.
///
///     animator.Define("Pop").Scale(star, {{0, 0}, {0.3f, 1, Ease::Back}}).OnEnd(Bind(view, &View::Popped));
class AnimationClip {
 public:
  /// Through the node's `Fade`, which is added when it has none.
  AnimationClip& Alpha(Node& node, Keyframes keys);
  AnimationClip& Scale(Node& node, Keyframes keys);
  AnimationClip& ScaleX(Node& node, Keyframes keys);
  AnimationClip& ScaleY(Node& node, Keyframes keys);
  /// The anchored position.
  AnimationClip& X(Node& node, Keyframes keys);
  AnimationClip& Y(Node& node, Keyframes keys);
  AnimationClip& Angle(Node& node, Keyframes keys);
  /// Any other value.
  AnimationClip& Track(Keyframes keys, std::function<void(float)> apply);

  /// Called inside the call that starts the clip.
  AnimationClip& OnStart(Action action);
  AnimationClip& Mark(float time, Action action);
  /// Called whenever the end is reached; not when the clip is stopped or replaced.
  AnimationClip& OnEnd(Action action);

  AnimationClip& Lasting(float seconds);
  AnimationClip& Loop();
  /// Names the clip that follows this one.
  AnimationClip& Then(std::string next);

  float Length() const { return length_; }

 private:
  friend class Animator;

  struct Curve {
    Keyframes keys;
    std::function<void(float)> apply;
  };
  struct Cue {
    float time = 0;
    Action action;
  };

  AnimationClip& NodeTrack(Node& node, Keyframes keys, void (*apply)(Node&, float));
  void Pose(float time) const;

  std::vector<Curve> curves_;
  std::vector<Cue> marks_;
  std::vector<Action> onStart_;
  std::vector<Action> onEnd_;
  std::string next_;
  float length_ = 0;
  bool loops_ = false;
};

}  // namespace kib
