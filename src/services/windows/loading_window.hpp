#pragma once

#include <string>

#include "engine/scene/layering.hpp"

namespace kib {

class Button;
class Label;

/// Covers the screen while the client waits for the server. `Connection::ShowLoading` opens one.
class LoadingWindow : public Component {
 public:
  void ShowLoading(const std::string& newCaption);
  /// Cancels the time-out, fades out, and destroys the window.
  void HideLoading();
  void CancelClicked() { HideLoading(); }

  /// Seconds until `timeoutAction` runs and the window closes; 0 for never.
  float Timeout = 0;
  Action timeoutAction;
  bool Opened = true;

  Ref<Label> captionText;
  Ref<Node> spinObject;
  /// Only the cancelable window has these two.
  Ref<Label> descriptionText;
  Ref<Button> CancelButton;

 private:
  void Step() override;

  void StepDots();
  void StepTimeout();
  Routine FadeBetween(float from, float to);

  std::string caption;
  std::string loadingDots;
  float loadingTick = 0;
  float elapsedTime = 0;
  RoutineHandle actualAnimation;
};

}  // namespace kib
