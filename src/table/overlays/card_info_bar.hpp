#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Fade;
class Label;

/// A panel that explains cards, one after another, in numbered steps. In `steps`, "|" stands between two of them.
class CardInfoBar final : public Component {
 public:
  /// Does nothing while an explanation of that card is waiting.
  void AddToUnderstand(const std::string& cardName, const std::string& headerCaption, const std::string& steps);
  bool ToUnderstandExists(std::string_view cardName) const;
  void ShowNextToUnderstoodOrClose();
  void UnderstoodClicked();
  void Paint(const std::string& cardName, const std::string& headerCaption, const std::string& steps,
             bool buttonVisible);
  void Show() { StartSlide(true); }
  void Hide() { StartSlide(false); }

  /// The button raises `AfterUnderstood`, and leaves the queue alone.
  bool TutorialMode = false;
  Ref<Fade> Group;
  Ref<Button> UnderstoodButton;
  Event<> AfterUnderstood;
  Ref<Label> HeaderText;
  Ref<Label> HeaderCardNameText;
  std::vector<Ref<Label>> StepRows;

 private:
  struct Explanation {
    std::string cardName;
    std::string headerCaption;
    std::string steps;
  };

  void OnHidden() override { onDisplay_ = false; }

  void StartSlide(bool in);
  Routine Slide(bool in);
  void Pose(float shownShare);

  std::vector<Explanation> ToUnderstand;
  bool onDisplay_ = false;
};

}  // namespace kib
