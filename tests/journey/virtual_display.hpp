#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace kib {

/// An X display of its own in memory, on a free number, and the hand of a window manager on its windows. Its screen
/// is 1920 × 1080.
class VirtualDisplay {
 public:
  /// Whether the display's server is installed.
  static bool IsInstalled();
  /// Whether the window manager that `StartWindowManager` starts is installed.
  static bool HasWindowManager();

  /// Throws when the display does not start.
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// Such as ":3", for `DISPLAY`.
  const std::string& Name() const { return name_; }
  /// Waits for a window of that title, and gives it this size in the top left corner of the screen. Returns once the
  /// display has done so.
  void Place(const std::string& title, int width, int height);

  /// Starts a window manager, which takes over the windows and their sizes.
  void StartWindowManager();
  /// Has the window manager turn these states of the window on or off, such as "_NET_WM_STATE_FULLSCREEN", and
  /// returns once the window's size has changed and settled.
  void SetState(const std::string& title, bool on, const std::vector<std::string>& states);
  /// The window's size as the display has it.
  std::pair<int, int> SizeOf(const std::string& title);

 private:
  void Stop();
  unsigned long WindowTitled(const std::string& title);

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string name_;
  void* display_ = nullptr;
};

}  // namespace kib
