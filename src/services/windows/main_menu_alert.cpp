/*
 * Moves the alert strip into view, lets it rest and takes it away again. `ShowAlert` sets colour
 * and text and restarts `Slide`, which moves the strip with `SlideTo`.
 */
#include "services/windows/main_menu_alert.hpp"

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace kib {
namespace {

constexpr float kRestSeconds = 3;

}  // namespace

void MainMenuAlert::ShowAlert(int colorIndex, const std::string& message) {
  // `at` throws for an index outside `MenuColors`, before the text or the movement changes.
  BackgroundShape->SetColor(MenuColors.at(colorIndex));
  MessageText->SetText(ToUpper(message));
  RestartRoutine(actualAlert, Slide());
}

float MainMenuAlert::LeastWidth() const {
  const Node& text = MessageText->GetNode();
  // What is beside the message in the strip: its padding, and a button that it may have.
  const float beside = GetNode().Size().x - text.Size().x;
  const TextStyle& style = MessageText->Style();
  // A text of size 30 that may shrink to 15 counts half: measured at 600 with 40 beside it, it
  // needs 340. A `minSize` of 0 means no shrinking.
  const float shrunk = style.minSize > 0 ? style.minSize / style.size : 1;
  return MessageText->MeasureWidth().value_or(0) * shrunk + beside;
}

Routine MainMenuAlert::Slide() {
  // Each message starts from the hidden position, even when the previous one was still on display.
  GetNode().SetAnchoredPosition({0, kHiddenY});
  co_await SlideTo(kShownY);
  if (!AutoHide) co_return;
  co_await Seconds(kRestSeconds);
  co_await SlideTo(kHiddenY);
  SetActive(false);
}

Routine MainMenuAlert::SlideTo(float y) {
  Node& strip = GetNode();
  // Ends on exact equality, so `Speed` must be above 0 and the last move has to land on `y`
  // itself.
  while (strip.AnchoredPosition().y != y) {
    co_await NextFrame();
    strip.SetAnchoredPosition({0, MoveAtSpeed(strip.AnchoredPosition().y, y, Speed)});
  }
}

}  // namespace kib
