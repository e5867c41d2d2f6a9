#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/component.hpp"

namespace kib {

/// Plays named clips, one at a time. A clip that ends leaves its last pose; hiding the animator stops it.
class Animator final : public Component {
 public:
  /// The clip of that name, to add to; an empty one when it is new.
  AnimationClip& Define(std::string_view name);
  /// The same, and the clip plays whenever the animator is shown with nothing else to play.
  AnimationClip& DefineDefault(std::string_view name);
  bool Has(std::string_view name) const { return clips_.contains(name); }

  /// Takes the clip's first pose at once; when that clip is playing, it just goes on. An unknown name throws.
  void Play(std::string_view name);
  void Restart(std::string_view name);
  void Stop();

  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  /// The clip that plays, or played last.
  const std::string& Current() const { return current_; }

  float Speed = 1;

 private:
  void OnShown() override;
  void OnHidden() override { Stop(); }
  void Animate() override;

  /// False when one of the operations stopped or replaced the clip.
  bool CallDueMarks();
  void Finish();

  std::map<std::string, AnimationClip, std::less<>> clips_;
  std::string default_;
  bool defaultDue_ = false;
  std::string current_;
  const AnimationClip* playing_ = nullptr;
  float time_ = 0;
  std::size_t nextMark_ = 0;
  unsigned run_ = 0;
};

}  // namespace kib
