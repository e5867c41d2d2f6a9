#pragma once

#include <memory>
#include <string>

namespace kib {

/// One use of the on-screen keyboard. The overlay edits `text`.
struct KeyboardEntry {
  enum class Status { Visible, Done, Cancelled };

  std::string text;
  bool multiLine = false;
  Status status = Status::Visible;
};

/// The state of the on-screen keyboard, which the game draws as a text overlay.
class TouchKeyboard {
 public:
  /// Cancels an entry that is still visible. The keyboard also closes when the result is dropped.
  [[nodiscard]] std::shared_ptr<KeyboardEntry> Open(KeyboardEntry entry = {});

  /// Null while the keyboard is closed. Keeping the result would keep the keyboard open.
  std::shared_ptr<KeyboardEntry> Visible() const;

  void Done() { End(KeyboardEntry::Status::Done); }
  void Cancel() { End(KeyboardEntry::Status::Cancelled); }

 private:
  void End(KeyboardEntry::Status status);

  std::weak_ptr<KeyboardEntry> entry_;
};

}  // namespace kib
