/*
 * Checks that the client's real window shows a complete and current frame after its size has
 * changed. `SetUp` starts the display and then the client on it. The tests resize the window
 * directly or through a window manager, and `ExpectWholeFrame` has the client save the shown frame
 * and a wholly drawn one, which must agree in each pixel.
 */
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/bitmap.hpp"
#include "platform/files.hpp"
#include "tests/journey/running_client.hpp"
#include "tests/journey/virtual_display.hpp"
#include "tests/support/scoped_variable.hpp"

namespace kib {
namespace {

constexpr char kTitle[] = "KIB!";
constexpr char kFullScreen[] = "_NET_WM_STATE_FULLSCREEN";
constexpr char kMaximisedAcross[] = "_NET_WM_STATE_MAXIMIZED_HORZ";
constexpr char kMaximisedDown[] = "_NET_WM_STATE_MAXIMIZED_VERT";

struct Size {
  int width;
  int height;
};

/// A program that is missing fails the test rather than letting it pass unseen; scripts/install-packages brings it.
void Missing(const std::string& program) {
  FAIL() << program << " is not installed, so the window cannot be seen; scripts/install-packages installs it";
}

/// The game in a real window on a display of its own, where the processor draws the pixels.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // `FAIL` leaves only `Missing`, so `SetUp` has to return as well. The failure is fatal, so the
    // test's body, which relies on `display_`, is not run.
    if (!VirtualDisplay::IsInstalled()) return Missing("Xvfb");
    display_.emplace();
    // Set before the client starts, which takes its environment from this process.
    shownOn_.emplace("DISPLAY", display_->Name());
    const char* leakOptions = std::getenv("LSAN_OPTIONS");
    // Options that are set already are kept in front, with a colon between: "a=1" becomes
    // "a=1:suppressions=" and the path.
    leaksOfTheSystem_.emplace("LSAN_OPTIONS",
                              fmt::format("{}{}suppressions={}/tests/journey/system_leaks.supp",
                                          leakOptions ? leakOptions : "", leakOptions ? ":" : "", KIB_SOURCE_DIR));
    player_.Start({"--on-screen", "--window", "1280x720"});
    player_.WaitFor("Choose your name");
  }

  /// After a few frames the game still runs, and the display shows the frame as drawing it whole gives it.
  void ExpectWholeFrame(Size size, const std::string& step) {
    player_.Do("run 0.05");
    const char* kept = std::getenv("KIB_JOURNEY_SHOTS");
    const std::string folder = kept ? kept : player_.Path("");
    const std::string shownFile = fmt::format("{}/window-{}-shown.png", folder, step);
    const std::string wholeFile = fmt::format("{}/window-{}-whole.png", folder, step);
    player_.Do(fmt::format("shown {} {}", shownFile, wholeFile));
    const Bitmap shown = Bitmap::Decode(ReadFile(shownFile)).value();
    const Bitmap whole = Bitmap::Decode(ReadFile(wholeFile)).value();
    // The sizes must be right before the loop below, which reads both pictures by the expected
    // number of pixels.
    ASSERT_EQ(std::pair(shown.Width(), shown.Height()), std::pair(size.width, size.height)) << step;
    ASSERT_EQ(std::pair(whole.Width(), whole.Height()), std::pair(size.width, size.height)) << step;
    int differing = 0;
    for (int i = 0; i < size.width * size.height; ++i) differing += shown.Data()[i] != whole.Data()[i];
    EXPECT_EQ(differing, 0) << step << ": " << shownFile << " against " << wholeFile;
  }

  // Members are destroyed in reverse order: the client goes first, then the hosts and the
  // variables, and the display last, so the client does not lose its display while it runs.
  std::optional<VirtualDisplay> display_;
  std::optional<ScopedVariable> shownOn_;
  std::optional<ScopedVariable> leaksOfTheSystem_;
  RunningHosts hosts_;
  RunningClient player_{hosts_, "Ann"};
};

TEST_F(WindowTest, GrownAndShrunkShowsTheWholeCurrentFrameAtEachSize) {
  // The first screen fades in meanwhile.
  ExpectWholeFrame({1280, 720}, "opened");
  // Slightly larger, the full screen, smaller than at the start, and back again.
  for (const Size size : {Size{1300, 740}, {1920, 1080}, {800, 600}, {1280, 720}}) {
    const std::string step = fmt::format("{}x{}", size.width, size.height);
    display_->Place(kTitle, size.width, size.height);
    ExpectWholeFrame(size, step);
  }
}

TEST_F(WindowTest, OutlastsACornerDraggedAllOverTheScreen) {
  // A size a millisecond while the game draws, as fast as a window manager follows the pointer.
  std::mt19937 random(7);
  std::uniform_int_distribution width(320, 1920);
  std::uniform_int_distribution height(180, 1080);
  for (int move = 0; move < 600; ++move) {
    // Each call looks for the window by its title, so it throws if the game ended during the drag.
    display_->Place(kTitle, width(random), height(random));
    usleep(1000);
  }
  // A known last size, for the comparison that follows.
  display_->Place(kTitle, 1280, 720);
  ExpectWholeFrame({1280, 720}, "dragged");
}

TEST_F(WindowTest, EntersAndLeavesFullScreenAndIsMaximisedAndRestoredByAWindowManager) {
  if (!VirtualDisplay::HasWindowManager()) return Missing("openbox");
  display_->StartWindowManager();
  // Apart from full screen, the size is the manager's choice, so the display is asked for it
  // rather than a number being expected.
  const auto shownAt = [&](const std::string& step) {
    const auto [width, height] = display_->SizeOf(kTitle);
    ExpectWholeFrame({width, height}, step);
  };
  display_->SetState(kTitle, true, {kFullScreen});
  EXPECT_EQ(display_->SizeOf(kTitle), std::pair(1920, 1080));
  shownAt("full-screen");
  display_->SetState(kTitle, false, {kFullScreen});
  shownAt("left-full-screen");
  // Both directions go in one message, as `SetState` waits for the size to settle after a single
  // request.
  display_->SetState(kTitle, true, {kMaximisedAcross, kMaximisedDown});
  shownAt("maximised");
  display_->SetState(kTitle, false, {kMaximisedAcross, kMaximisedDown});
  shownAt("restored");
}

}  // namespace
}  // namespace kib
