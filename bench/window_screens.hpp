#pragma once

#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace kib::bench {

/// What the window measure shows in a process of its own. A profile is made once, for the screens after it.
enum class WindowScreen {
  Bare,
  Profile,
  First,
  Menu,
  Lobby,
  Shop,
  TableWaiting,
  FullTable,
  TablePlaying,
  /// Counted within a whole game.
  Results,
  WholeGame,
  IntoMenu,
};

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

/// What a screen's counted frames cost and how they came, as its process hands them on.
struct ScreenFigures {
  /// A process gives one, or more where it counts a part of its frames again.
  static void Write(const std::string& file, const std::vector<ScreenFigures>& all);
  /// Throws when the file holds none.
  static std::vector<ScreenFigures> Read(const std::string& file);

  /// Processor time of the whole process a frame.
  double milliseconds = 0;
  double framesPerSecond = 0;
  /// The longest wait between two frames, in milliseconds.
  double longest = 0;
  double peakMebibytes = 0;
  /// When the first frame was shown, in seconds of the steady clock, which all processes share.
  double firstFrame = 0;
  /// How long the frames were counted, in seconds; and whether a whole game ended meanwhile.
  double seconds = 0;
  bool ended = false;
  /// Of frames counted within others, how long after those began, in seconds.
  double after = 0;
};

/// The window measure runs this program again with this option, so that a faked clock can be put under it.
inline constexpr char kScreenOption[] = "--window-screen";
std::vector<std::string> ScreenArguments(const ScreenRun& run);
ScreenRun ParseScreenArguments(int count, const char* const* arguments);
[[noreturn]] void ExitAfterScreen(const ScreenRun& run);

}  // namespace kib::bench
