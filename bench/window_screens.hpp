#pragma once

#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace kib::bench {

/// What the window measure shows in a process of its own. A profile is made once, for the screens after it.
enum class WindowScreen { Bare, Profile, First, Menu, Lobby, Shop, TableWaiting, TablePlaying, IntoMenu };

/// In seconds of the wall's clock.
struct Timing {
  double warmUp = 0;
  double counted = 0;
};

struct ScreenRun {
  WindowScreen screen = WindowScreen::Bare;
  Vec2 size;
  std::string dataDir;
  /// Where the figures are written.
  std::string resultFile;
  Timing timing;
};

/// The window measure runs this program again with this option, so that a faked clock can be put under it.
inline constexpr char kScreenOption[] = "--window-screen";
std::vector<std::string> ScreenArguments(const ScreenRun& run);
ScreenRun ParseScreenArguments(int count, const char* const* arguments);
[[noreturn]] void ExitAfterScreen(const ScreenRun& run);

}  // namespace kib::bench
