/*
 * Tests small helper components that size, scroll, colour or watch a node. Most tests add the
 * helper to a fresh node, set its fields, let frames or time pass and then read the result from
 * the node or the component beside it, because these helpers do their work as frames run and not
 * when a field is set.
 */
#include "base/text.hpp"
#include "tests/harness/client_test.hpp"
#include "theme/kit.hpp"
#include "widgets/helpers/fill_parent_helper.hpp"
#include "widgets/helpers/gradient_background.hpp"
#include "widgets/helpers/gradient_helpers.hpp"
#include "widgets/helpers/simple_mouse_event_trigger.hpp"
#include "widgets/helpers/ui_flexible_grid_controller.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using HelpersTest = ClientTest;

TEST_F(HelpersTest, GridCellsShareTheirNodeAndMayTakeItsProportions) {
  Node& node = MainCanvas().AddChild("Grid");
  node.SetSize({100, 60});
  const auto& grid = node.Add<GridLayout>(GridCells{.columns = 3});
  auto& fitter = node.Add<UIFlexibleGridController>();
  // With scaleOnlyOnStartup off, the later change of the node's size is looked at as well.
  fitter.keepSpacingZero = fitter.scaleOnlyOnStartup = false;
  fitter.keepAspectRatio = true;
  RunFrames(1);
  // The node's width to height, 100 to 60, times the cell's width; the rows overlap.
  EXPECT_EQ(grid.Cells().size.x, 33);
  EXPECT_NEAR(grid.Cells().size.y, 55, 1e-3);
  // The gaps take up what three cells leave over: (100 - 3 * 33) / 2 = 0.5 across and (60 - 3 *
  // 55) / 2 = -52.5 down.
  EXPECT_EQ(grid.Style().spacing.x, 0.5f);
  EXPECT_NEAR(grid.Style().spacing.y, -52.5, 1e-3);

  // A width of 0 gives no usable cell, so the old cells stay and an error is logged. Its height of
  // 20 is 60 shared by three rows.
  node.SetSize({0, 60});
  RunFrames(1);
  EXPECT_EQ(grid.Cells().size.x, 33);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Invalid width (0) or height (20)")));
}

TEST_F(HelpersTest, FillingAParentKeepsWithinBounds) {
  Node& parent = MainCanvas().AddChild();
  parent.SetSize({500, 500});
  auto& fill = parent.AddChild().Add<FillParentHelper>();
  fill.AffectWidth = true;
  fill.ReduceSize = {40, 40};
  // The parent's 500 less 40 gives 460. A maximum of 0 sets no limit, 300 caps the width, and a
  // minimum of 600 wins over a smaller maximum. The height stays 100 because only the width is
  // affected.
  for (const auto& [min, max, width] : {std::array{100.f, 0.f, 460.f}, {100, 300, 300}, {600, 300, 600}}) {
    fill.MinSize.x = min;
    fill.MaxSize.x = max;
    RunFrames(1);
    EXPECT_EQ(fill.GetNode().Size(), (Vec2{width, 100}));
  }
}

TEST_F(HelpersTest, AFingerScrollsALongFieldAndATapStillEditsIt) {
  Ref<TextInput> field;
  kit::Add(MainCanvas(), kit::TouchScrolledField().Size(600, 300).Into(field));
  field->SetText(Join(Lines(40, "A line"), "\n"));
  RunFrames(3);
  // Starts from 0, so that the value above 0.1 comes from the drag.
  field->Bar()->SetValue(0);
  Drag(field->GetNode(), {0, 120});
  EXPECT_GT(field->Bar()->Value(), 0.1f);
  EXPECT_FALSE(field->Editor().HasSelection());
  Press(field->GetNode());
  Type("!");
  EXPECT_TRUE(Contains(field->Text(), "!"));
}

TEST_F(HelpersTest, ATriggerRaisesThePointersEventsInOrder) {
  auto& trigger = kit::Add(MainCanvas(), kit::Box().Solid()).Add<SimpleMouseEventTrigger>(true);
  std::string seen;
  trigger.PointerEnter.Add([&] { seen += "enter "; });
  trigger.PointerDown.Add([&] { seen += "down "; });
  trigger.PointerUp.Add([&] { seen += "up "; });
  trigger.PointerExit.Add([&] { seen += "exit"; });
  Press(trigger.GetNode());
  MoveTo(Vec2{400, 0});
  EXPECT_EQ(seen, "enter down up exit");
}

TEST_F(HelpersTest, GradientsBlendAtTheKeysOfBothAndFadeOverTime) {
  const Gradient black = Gradient::Of({{0, 0, 0}, {0, 0, 0}});
  Gradient red = Gradient::Of({{1, 0, 0}, {1, 0, 0}});
  red.alphaKeys.push_back({0, 0.5f});
  // The added key puts alpha 0 at time 0.5, and halfway from 1 to 0 is 0.5. That same key is the
  // third time at which LerpNoColor places a colour.
  EXPECT_EQ(GradientHelpers::Lerp(black, red, 0.5f).Evaluate(0.5f), (Color{0.5f, 0, 0, 0.5f}));
  // A factor of 7 gives the same red as 1 would.
  EXPECT_EQ(GradientHelpers::LerpNoAlpha(black, red, 7).Evaluate(0.5f), (Color{1, 0, 0}));
  EXPECT_EQ(GradientHelpers::LerpNoColor(black, red, 0).colorKeys.size(), 3);

  Node& node = MainCanvas().AddChild();
  auto& background = node.Add<GradientBackground>();
  background.RendererGradient = node.Add<Picture>();
  background.actualGradient = black;
  background.GradientSkins = {red};
  background.LerpTo(0);
  // There is one skin, so index 1 throws, and the fade begun before it still goes on. It nears red
  // without quite arriving: 0.993 after the run.
  EXPECT_THROW(background.LerpTo(1), std::out_of_range);
  Run(6);
  EXPECT_NEAR(background.RendererGradient->Style().gradient.Evaluate(0).r, 0.993, 0.002);
}

}  // namespace
}  // namespace kib
