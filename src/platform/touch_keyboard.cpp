/*
 * Tracks one keyboard entry through a weak pointer, so whoever holds the result of Open keeps the
 * keyboard open.
 */
#include "platform/touch_keyboard.hpp"

namespace kib {

std::shared_ptr<KeyboardEntry> TouchKeyboard::Open(KeyboardEntry entry) {
  Cancel();
  auto opened = std::make_shared<KeyboardEntry>(std::move(entry));
  entry_ = opened;
  return opened;
}

std::shared_ptr<KeyboardEntry> TouchKeyboard::Visible() const {
  auto entry = entry_.lock();
  // A finished entry may still be held for its text, so being alive is not enough.
  return entry && entry->status == KeyboardEntry::Status::Visible ? entry : nullptr;
}

void TouchKeyboard::End(KeyboardEntry::Status status) {
  if (const auto entry = Visible()) entry->status = status;
}

}  // namespace kib
