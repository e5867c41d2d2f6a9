#pragma once

#include <string>

#include "base/event.hpp"

namespace kib {

/// The small services of the system that the game runs on, and what the game asks of its main loop.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  /// The two-letter code of the system's language in lower case, such as "sk"; "en" when none is set.
  virtual std::string SystemLanguage() const = 0;

  /// Opens an http or https address in the browser. Any other is refused, with a warning in the log.
  void OpenAddress(const std::string& address);

  /// Ends the program after this frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  /// Frames a second; 0 leaves the pace to the display.
  int targetFrameRate = 0;
  bool multiTouchEnabled = true;

  /// For a link that arrives while the game runs. The one it was opened with is `Configuration::startLink`.
  Event<const std::string&> DeepLinkActivated;

 protected:
  virtual void Browse(const std::string& address) = 0;

 private:
  bool quitRequested_ = false;
};

}  // namespace kib
