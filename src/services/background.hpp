#pragma once

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "model/local/vok.hpp"

namespace kib {

class Fade;

/// The menu scene's backdrop: a colour that drifts behind a veil, and two layers that fade into each other.
class Background final : public Component {
 public:
  /// The plain layer, behind errors and the profile maker.
  void ShowEndBackground() { RestartRoutine(backgroundProgress, BackgroundChanger(true)); }
  void ShowMenuBackground() { RestartRoutine(backgroundProgress, BackgroundChanger(false)); }

  /// Without the random drift the colour settles on red.
  void ToggleAutochange(bool on);
  /// Stops the drift and settles on this colour. The wild one throws.
  void ChangeColor(Vok::CardColor color);

  static inline Ref<Background> instance;

  Ref<Fade> menuBg;
  Ref<Fade> endBg;

 private:
  void Start() override;
  void Step() override;
  void OnDestroyed() override;
  Routine BackgroundChanger(bool toEnd);

  Color actualColor;
  bool autoChange = true;
  float changeTimer = 0;
  RoutineHandle backgroundProgress;
};

/// Adds the backdrop as a top-level node behind every canvas.
Background& AddBackground();

}  // namespace kib
