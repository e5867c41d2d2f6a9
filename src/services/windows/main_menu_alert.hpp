#pragma once

#include <string>
#include <vector>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class Label;
class Picture;

/// A one-line notice in a coloured band that slides down from the top edge. A new one replaces the one on display.
class MainMenuAlert : public Component {
 public:
  static constexpr int kBadNews = 0;
  static constexpr int kGoodNews = 1;
  /// Where the strip's centre lies, from the top edge, while it is out of sight.
  static constexpr float kHiddenY = 46;
  /// And while it rests.
  static constexpr float kShownY = -41.5f;

  void ShowAlert(const std::string& message) { ShowAlert(kBadNews, message); }
  void ShowAlert(int colorIndex, const std::string& message);
  /// The narrowest the strip can be and still show its whole message on one line, in its smallest letters.
  float LeastWidth() const;

  Ref<Label> MessageText;
  Ref<Picture> BackgroundShape;
  std::vector<Color> MenuColors;
  float Speed = 100;
  /// Without it the strip stays down.
  bool AutoHide = true;

 private:
  void OnHidden() override { SetActive(false); }

  Routine Slide();
  Routine SlideTo(float y);

  RoutineHandle actualAlert;
};

/// An inactive strip at the top edge of its parent.
kit::Element AlertStrip(bool autoHide);

}  // namespace kib
