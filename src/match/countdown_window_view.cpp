/*
 * Builds the random-choice button by slipping a fill behind the contents of a quiet button's
 * "Face" child, for `CountdownWindow::Step` to drain.
 */
#include "match/countdown_window.hpp"
#include "theme/kit.hpp"

namespace kib {

kit::Element RandomChoiceButton(CountdownWindow& window) {
  const kit::Element fill =
      kit::Shape(Palette::Selected, Metrics::ControlRadius).Named("Fill").Fill().Into(window.RandomButtonFill);
  return kit::QuietButton({}, "casino").Named("Random").ClickSound().With([fill](Node& button) {
    kit::Add(button.Child("Face"), fill).SendToBack();
  });
}

}  // namespace kib
