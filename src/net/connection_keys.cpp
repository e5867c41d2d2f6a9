/*
 * Serves the debug keys once per frame: Control and C copy the selected text field, and F10
 * toggles the display of `outLog`.
 */
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/logger.hpp"

namespace kib {
namespace {

// Copies the field's whole text. A masked field is skipped, so its hidden text stays off the
// clipboard.
void CopySelectedField() {
  const auto* field = dynamic_cast<const TextInput*>(Input::Selected());
  if (!field || field->Text().empty() || field->Rules().content == TextContent::Masked) return;
  ThisDevice().SetClipboard(field->Text());
}

}  // namespace

void Connection::Step() {
  if (Input::IsHeld(Key::Control) && Input::WasPressed(Key{'C'})) CopySelectedField();
  if (Input::WasPressed(Key::F10)) toggleongui = !toggleongui;
  RefreshDebugText();
}

void Connection::RefreshDebugText() {
  // The label is made at the first showing, and later only switched on and off.
  if (toggleongui && !debugText_) debugText_ = AddLogLabel(GetNode());
  if (!debugText_) return;
  debugText_->SetActive(toggleongui);
  debugText_->SetText(outLog);
}

}  // namespace kib
