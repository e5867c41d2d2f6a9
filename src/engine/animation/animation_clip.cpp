/*
 * Collects curves, marks and callbacks through chained calls, and sets every curve to a given
 * moment when posed. The node helpers all end in Track, which stores the keyframes beside a
 * function that applies one number. Animator drives the result: it calls Pose with its own clock
 * and reads the private lists itself.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/scene/layering.hpp"

namespace kib {
namespace {

float ValueAt(const Keyframes& keys, float time) {
  // Finds the first key later than the given time, so next->time is above last.time and the
  // division below cannot be by zero, even when two keys share a time. Keys {0, 0} and {0.3, 1}
  // with Linear give 0.5 at 0.15. The keys must be sorted and not empty; Track keeps empty ones
  // out.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace

AnimationClip& AnimationClip::Alpha(Node& node, Keyframes keys) {
  return Track(std::move(keys), [fade = Ref(node.GetOrAdd<Fade>())](float alpha) {
    // Back overshoots its target, so a fade to 1 can go above 1 on the way.
    if (fade) fade->Alpha = std::clamp(alpha, 0.0f, 1.0f);
  });
}

AnimationClip& AnimationClip::Scale(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys), [](Node& target, float scale) { target.SetScale(scale); });
}

AnimationClip& AnimationClip::ScaleX(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys), [](Node& target, float x) { target.SetScale({x, target.Scale().y}); });
}

AnimationClip& AnimationClip::ScaleY(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys), [](Node& target, float y) { target.SetScale({target.Scale().x, y}); });
}

AnimationClip& AnimationClip::X(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys),
                   [](Node& target, float x) { target.SetAnchoredPosition({x, target.AnchoredPosition().y}); });
}

AnimationClip& AnimationClip::Y(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys),
                   [](Node& target, float y) { target.SetAnchoredPosition({target.AnchoredPosition().x, y}); });
}

AnimationClip& AnimationClip::Angle(Node& node, Keyframes keys) {
  return NodeTrack(node, std::move(keys), [](Node& target, float degrees) { target.SetAngle(degrees); });
}

AnimationClip& AnimationClip::Track(Keyframes keys, std::function<void(float)> apply) {
  if (keys.empty()) return *this;
  // Must come before the move below, which takes the keys away.
  Lasting(keys.back().time);
  curves_.push_back({std::move(keys), std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::OnStart(Action action) {
  if (action) onStart_.push_back(std::move(action));
  return *this;
}

AnimationClip& AnimationClip::Mark(float time, Action action) {
  // A mark goes behind those of equal time, so they are called in the order they were added. The
  // time counts towards the length even without an action.
  if (action) marks_.insert(std::ranges::upper_bound(marks_, time, {}, &Cue::time), {time, std::move(action)});
  return Lasting(time);
}

AnimationClip& AnimationClip::OnEnd(Action action) {
  if (action) onEnd_.push_back(std::move(action));
  return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

AnimationClip& AnimationClip::Loop() {
  loops_ = true;
  return *this;
}

AnimationClip& AnimationClip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

AnimationClip& AnimationClip::NodeTrack(Node& node, Keyframes keys, void (*apply)(Node&, float)) {
  return Track(std::move(keys), [target = Ref(node), apply](float value) {
    if (target) apply(*target, value);
  });
}

void AnimationClip::Pose(float time) const {
  // Curves apply in the order they were added, so of two that set the same value, the later one
  // wins.
  for (const Curve& curve : curves_) curve.apply(ValueAt(curve.keys, time));
}

}  // namespace kib
