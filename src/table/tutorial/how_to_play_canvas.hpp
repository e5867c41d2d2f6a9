#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Fade;
class Label;

/// The tutorial's panel: a message that fades from one text to the next, the progress, and the continue button.
class HowToPlayCanvas final : public Component {
 public:
  static constexpr float kLeastFillWidth = 74;
  static constexpr float kFullFillWidth = 517.65f;

  void ChangeText(std::string newText, bool continueEnabled);
  void ChangeStepProgress(int step, int totalSteps);

  Ref<Fade> Group;
  Ref<Node> ProgressFillTransform;
  Ref<Button> ContinueButton;
  Ref<Label> ContinueText;
  Ref<Label> ProgressText;
  Ref<Label> MessageText;
  Ref<Label> BigTitleText;
  /// The surface under the message; it fades away while there is none.
  Ref<Fade> MessageCard;

 private:
  void Start() override;
  void Step() override;
  Routine ChangeTextRoutine(std::string newText);
  Routine ChangeStepProgressRoutine(int step, int totalSteps);

  RoutineHandle progressThread;
  RoutineHandle textThread;
};

}  // namespace kib
