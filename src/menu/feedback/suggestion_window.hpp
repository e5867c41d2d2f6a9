#pragma once

#include "theme/popup.hpp"

namespace kib {

class Label;

/// Explains how suggestions are handled, and leads to a message to the developers or to the forum. The menu keeps it.
class SuggestionWindow final : public Popup {
 public:
  SuggestionWindow() : Popup(kScaleUp, WhenClosed::Deactivate) {}

  void TranslateLayout();
  void SendClicked();
  void ForumClicked();

  Ref<Label> CaptionText;
  Ref<Label> MessageText;
  Ref<Label> WriteButtonText;
  Ref<Label> ForumButtonText;

 private:
  static constexpr float kScaleUp = 1.3f;

  void Start() override;
  /// The level in the text can change between openings.
  void OnShown() override { TranslateLayout(); }
};

}  // namespace kib
