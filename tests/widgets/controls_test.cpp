/*
 * Drives the widget controls the way a player would, with presses, drags and a resting pointer,
 * and checks what they show and how often they report. The fixture builds a control from a kit
 * element and hands the shared report action to it, so the count of reports tells a change by the
 * player from one made by code.
 */
#include "engine/scene/input.hpp"
#include "services/translator.hpp"
#include "tests/harness/client_test.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

class ControlsTest : public ClientTest {
 protected:
  // Runs two frames before the lookup, so the new control has been through them when a test gets
  // it. The element must contain a T, as the result of the search is dereferenced unchecked.
  template <class T>
  T& Make(const kit::Element& element) {
    Node& node = kit::Add(MainCanvas(), element);
    RunFrames(2);
    return *node.FindBelow<T>();
  }

  // The offset is added in screen pixels and only then converted to canvas units, so it does not
  // depend on the canvas scale.
  void MoveByPixels(float pixels) { MoveTo(Stage::ScreenToCanvas(Input::PointerScreenPosition() + Vec2{pixels, 0})); }

  int reports = 0;
  Action report = [this] { ++reports; };
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedNearThePress) {
  const auto& button = Make<QXButton>(kit::AnimatedButton("Go", kit::Tone::Main, report).Width(400));
  // A release 9 pixels from the press still clicks and one at 12 does not, so the limit lies
  // between them.
  for (const auto& [pixels, clicks] : {std::pair(12.0f, 0), {9.0f, 1}, {400.0f, 0}}) {
    reports = 0;
    MoveTo(button.GetNode());
    Hold();
    MoveByPixels(pixels);
    Release();
    EXPECT_EQ(reports, clicks) << pixels;
  }
}

TEST_F(ControlsTest, ADisabledButtonIsDeafAndWorksAgainUnderARestingPointer) {
  auto& button = Make<QXButton>(kit::AnimatedAround(kit::Tile({kit::Heading("Row")}), report));
  button.SetEnabled(false);
  Press("Row");
  EXPECT_EQ(reports, 0);
  button.SetEnabled(true);
  // The pointer has not left the row since the first press, so the button must work again without
  // being entered anew.
  Press("Row");
  EXPECT_EQ(reports, 1);
}

TEST_F(ControlsTest, AFakeClickIsOnlyALook) {
  auto& button = Make<QXButton>(kit::AnimatedButton("Go", kit::Tone::Main, report));
  button.AnimateAround(Palette::Good);
  // Fast enough for the colour to arrive at ClickColor within the short run below, while the
  // shrinking can still be seen.
  button.AnimateColorSpeed = 1000;
  button.FakeClick();
  Run(0.28);
  EXPECT_NEAR(button.AnimatedGraphics->GetColor().g, button.ClickColor.g, 1e-4);
  EXPECT_LT(button.AnimatedTransform->Scale().x, 1);
  Run(1);
  EXPECT_NEAR(button.AnimatedTransform->Scale().x, 1, 1e-3);
  EXPECT_EQ(reports, 0);
}

TEST_F(ControlsTest, AToggleReportsAndLeavesItsStateToTheOwner) {
  auto& toggle = Make<UIRadioButton>(kit::CheckRow("Sort cards", {.onClick = report}).Width(600));
  Press("Sort cards");
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(toggle.checkMark->IsActive());
  // The press above only reported; the mark appears once the owner calls this.
  toggle.MakeChecked();
  EXPECT_TRUE(toggle.checkMark->IsActive());
  EXPECT_EQ(toggle.face->GetColor(), Palette::Good);
}

TEST_F(ControlsTest, ASwitchSlidesAndSwapsItsIcon) {
  const auto& toggle = Make<UISwitchButton>(kit::SwitchButton());
  Press(toggle.GetNode());
  Run(1);
  EXPECT_NEAR(toggle.Bullet->GetNode().AnchoredPosition().x, 21.2, 0.01);
  EXPECT_EQ(toggle.BulletIcon->GetSprite(), toggle.EnabledSprite);
}

TEST_F(ControlsTest, ASliderReportsOnceForEachChangeByThePlayer) {
  auto& widget = Make<UISlider>(kit::LabelledSlider("Cards", {.format = "%n cards", .onUpdated = report}).Width(600));
  Press(widget.GetNode());
  EXPECT_EQ(widget.display->Text(), "5 cards");
  EXPECT_EQ(reports, 1);
  // The same spot gives the same value, so there is nothing new to report.
  Press(widget.GetNode());
  EXPECT_EQ(reports, 1);
  Drag(widget.GetNode(), {500, 0});
  EXPECT_EQ(reports, 2);

  // A value set by code is not a change by the player, and the press and release after it must not
  // report it late.
  widget.slider->SetValue(3);
  RunFrames(1);
  Hold();
  Release();
  EXPECT_EQ(reports, 2);
}

TEST_F(ControlsTest, ASliderWritesTimesAndExpressions) {
  Translator::ParseLanguage(std::nullopt);
  auto& widget = Make<UISlider>(kit::SliderRow("Time", {.range = {.max = 3600}, .format = UISlider::kTimeFormat}));
  // 90 splits into one minute and 30 seconds. 930 already reads as no limit, far below the maximum
  // of 3600, where the text is empty.
  const std::pair<float, const char*> times[] = {{30, " 30 S"},      {60, "1 MINUTE"},  {90, "1 M 30 S"},
                                                 {120, "2 MINUTES"}, {930, "NO LIMIT"}, {3600, ""}};
  for (const auto& [value, text] : times) {
    widget.slider->SetValue(value);
    EXPECT_EQ(widget.display->Text(), text);
  }

  widget.displayformat = "%n";
  widget.RealValueComputeLogic = "%n * 4";
  widget.slider->SetValue(3);
  widget.slider->SetValue(3.1f);
  // 12 is 3 * 4: the value 3.1 has not changed the text, and the two settings together logged one
  // error.
  EXPECT_EQ(widget.display->Text(), "12");
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace kib
