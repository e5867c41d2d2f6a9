#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Picture;

/// The notice for players who block adverts. It can be closed only once its bar has drained.
class AdBlockedCanvas final : public Component {
 public:
  static bool Exists();
  /// Whether the notice was last closed more than half a minute ago.
  static bool NeedBlock();
  /// Runs the action at once; no notice is opened.
  static void ExecuteAfterBlocker(const Action& action);
  /// Sends the action through `ExecuteAfterBlocker` when a blocker was found and the notice is due.
  static void Gate(const Action& action);

  void OkayClicked();

  /// Of the bar, a second.
  static constexpr float ProgressSpeed = 0.2f;
  /// In play time.
  static inline float LastBlockTime = -50;

  Ref<Picture> FillImage;
  Ref<Button> OkayButton;
  Action AfterCloseAction;

 private:
  void Step() override;
};

}  // namespace kib
