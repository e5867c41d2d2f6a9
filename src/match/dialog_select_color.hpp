#pragma once

#include "engine/scene/layering.hpp"

namespace kib {

/// Grows and fades a colour dialog in, and takes it out with a small dip. Each starts from where the last one stood.
class DialogSelectColor final : public Component {
 public:
  void ShowAnim() { Request(true); }
  void HideAnim() { Request(false); }

  /// The last request was to show.
  bool Visible = false;

 private:
  enum class Motion { Show = 1, Hide = 2 };

  void Request(bool visible);
  Routine DialogAnim(Motion type);
  Routine Appear();
  Routine Vanish();
  void Grow(float amount);

  Ref<Node> rect;
  Ref<Fade> group;
  RoutineHandle actualAnim;
};

}  // namespace kib
