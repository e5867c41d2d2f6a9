/*
 * Tests what opens over the rest of the screen: drop-down menus, tooltips in both forms, and
 * animated windows. Each test opens one by a press, a pointer move or a direct call, lets its
 * animation run, and then checks what is shown, where it lies and what makes it go away. The
 * drop-down fixture collects the labels passed to its callback, so an empty list means that
 * closing reported nothing.
 */
#include "services/phone_form.hpp"
#include "tests/harness/client_test.hpp"
#include "theme/kit.hpp"
#include "widgets/little_notify_window.hpp"
#include "widgets/qx_drop_down.hpp"
#include "widgets/tooltip_item.hpp"
#include "widgets/ui_window.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DropDownTest : public ClientTest {
 protected:
  void Open(const Lines& entries) {
    QXDropDown::Show(MainCanvas(), [this](const std::string& label) { chosen.push_back(label); }, entries);
  }

  Lines chosen;
};

TEST_F(DropDownTest, OutlivesTheClickThatOpensItAndReportsTheShownLabel) {
  kit::Add(MainCanvas(), kit::QuietButton("More").OnClick([this] { Open({"Kick", "/sep", "", "/dReport", "/xyz"}); }));
  Press("More");
  Run(1.5);
  // The separator and the empty entry show no text. The slash and the letter after it are cut off,
  // so "/dReport" reads "REPORT" and "/xyz" reads "YZ".
  EXPECT_THAT(Texts(), ElementsAre("MORE", "KICK", "REPORT", "YZ"));
  EXPECT_EQ(Stage::Get("DropDown").Child(1).Size().y, 15);
  Press("yz");
  EXPECT_THAT(chosen, ElementsAre("YZ"));
  Run(1.1);
  EXPECT_FALSE(Stage::Find<QXDropDown>());
}

TEST_F(DropDownTest, ADisabledRowAReleaseOutsideOrEscapeClosesWithoutAReport) {
  enum class Way { kDisabledRow, kOutside, kEscape };
  for (const Way way : {Way::kDisabledRow, Way::kOutside, Way::kEscape}) {
    // Puts the pointer back in the middle, as the way tried before may have left it elsewhere.
    MoveTo(Vec2());
    Open({"/dReport", "Mute"});
    Run(0.5);
    if (way == Way::kEscape) {
      PressKey(Key::Escape);
    } else {
      MoveTo(way == Way::kOutside ? Vec2{-500, 0} : Target("Report").CanvasBounds().Center());
      Hold();
      // While the button is held the menu stays, however long that takes; the release is what
      // closes it.
      Run(1.5);
      EXPECT_TRUE(Shows("Mute"));
      Release();
    }
    Run(1.1);
    EXPECT_FALSE(Stage::Find<QXDropDown>());
  }
  EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(DropDownTest, ALongMenuInACornerStaysOnScreen) {
  MoveTo(Vec2{900, -500});
  Open(Lines(20, "Good game"));
  Run(0.5);
  const Rect bounds = Stage::Get("DropDown").CanvasBounds();
  // The canvas has its origin in the middle, so a screen of 1920 by 1080 ends at 960 and 540.
  EXPECT_LE(bounds.Max().x, 960);
  EXPECT_LE(bounds.Max().y, 540);
  EXPECT_GE(bounds.Min().y, -540);
}

using TooltipTest = ClientTest;

TEST_F(TooltipTest, ThePhoneFormOpensOneWindowThatAnyPressCloses) {
  const Node& flag = kit::Add(MainCanvas(), kit::Explained(kit::Icon("flag"), "Spain"));
  RunFrames(1);
  MoveTo(flag);
  Run(1);
  ASSERT_TRUE(Shows("Spain"));
  EXPECT_EQ(Stage::Find<LittleNotifyWindow>()->WindowTransform->Size().y, 200);
  Hold();
  Release();
  Run(1);
  EXPECT_FALSE(Stage::Find("LittleNotifyWindow"));

  MoveTo(Vec2{400, 0});
  MoveTo(flag);
  // Closing by a press does not silence the flag: leaving it and coming back opens the window
  // again.
  EXPECT_TRUE(Stage::Find("LittleNotifyWindow"));
}

TEST_F(TooltipTest, TheOtherFormShowsATooltipBesideThePointer) {
  // In this form the text appears in a tooltip that must itself be on the canvas, so it is added
  // before the flag.
  PhoneForm = false;
  kit::Add(MainCanvas(), kit::Tooltip());
  const Node& flag = kit::Add(MainCanvas(), kit::Explained(kit::Icon("flag"), "es", "Spain"));
  RunFrames(1);
  MoveTo(flag);
  Run(0.5);
  EXPECT_THAT(Texts(), ElementsAre("ES", "SPAIN"));
  EXPECT_NEAR(TooltipItem::Instance->GetNode().CanvasPosition().x, 190, 1);
  MoveTo(Vec2{400, 0});
  Run(1.1);
  EXPECT_FALSE(TooltipItem::Instance->IsActive());
}

using UIWindowTest = ClientTest;

TEST_F(UIWindowTest, GrowsInAndShrinksAway) {
  struct PlainWindow final : UIWindow {
    void ShowWindow() override { StartAnim(0); }
    void CloseWindow() override { StartAnim(1); }
  };
  Ref<PlainWindow> window;
  // Starts at scale 0 and fully faded, so the values checked below can only come from the opening
  // animation.
  const Node& node = kit::Add(MainCanvas(), kit::Box().Scaled(0).Faded(0).Attach<PlainWindow>().Into(window));
  window->ShowWindow();
  Run(0.5);
  EXPECT_NEAR(node.Scale().x, 1, 0.05);
  EXPECT_EQ(node.Get<Fade>().Alpha, 1);
  window->CloseWindow();
  Run(0.5);
  // The reference is empty once the closing animation has run, because the window is destroyed and
  // not just hidden.
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace kib
