#pragma once

#include "theme/element.hpp"
#include "theme/popup.hpp"

namespace kib {

class Picture;

/// A window that asks for a choice within the turn time. Its button for a random choice drains as that time passes;
/// what happens when it is up is for the server to say.
class CountdownWindow : public Popup {
 public:
  void StartTicking();

  float TimeLeft = 0;
  float TimeMax = 0;
  Ref<Picture> RandomButtonFill;

 protected:
  using Popup::Popup;

  void Step() override;
};

/// That button, with an empty caption.
kit::Element RandomChoiceButton(CountdownWindow& window);

}  // namespace kib
