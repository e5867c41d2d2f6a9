#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// The life cycle that small windows share, for a component on the root of a `kit::Window`. An override does its own
/// work and calls the base.
class Popup : public Component {
 public:
  enum class WhenClosed { Destroy, Deactivate };

  /// Scales the window up, clears `isClosing` and plays the show clip.
  virtual void Show();
  /// Plays the hide clip, once for each showing.
  virtual void Close();
  /// Called at the end of that clip.
  virtual void AnimationOnClose();

  bool isClosing = false;

 protected:
  explicit Popup(float scaleUp = 1.2f, WhenClosed whenClosed = WhenClosed::Destroy)
      : scaleUp_(scaleUp), whenClosed_(whenClosed) {}

 private:
  float scaleUp_;
  WhenClosed whenClosed_;
};

}  // namespace kib
