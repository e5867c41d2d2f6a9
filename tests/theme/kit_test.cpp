/*
 * Tests the kit's windows, buttons and captions on a bare stage, with simulated clicks, pointer
 * moves and running time. The tests share a canvas and a root node below it, on which a window and
 * its popup are built, and let time run between an action and its check so that animations can
 * take effect.
 */
#include "theme/kit.hpp"

#include "tests/support/stage_test.hpp"

namespace kib {
namespace {

// Deactivates its node when closed instead of destroying it, so a test can show the same window
// again. The 1.5 is the scale its panel reaches when there is room.
class Notice : public Popup {
 public:
  Notice() : Popup(1.5f, WhenClosed::Deactivate) {}
};

class Kit : public StageTest {
 protected:
  // Takes the translator out again, since one installed by a test may refer to that test's local
  // variables.
  ~Kit() override { kit::InstallTranslator({}); }

  Node& root = canvas.AddChild("Notice");
};

TEST_F(Kit, AClosingWindowTakesNoPressesAndComesBackWhole) {
  int behind = 0;
  int inside = 0;
  Ref<Node> button;
  kit::Add(canvas, kit::Box().Fill().OnStillClick([&] { ++behind; })).SendToBack();
  auto& notice = root.Add<Notice>();
  Node& panel = kit::Window(root, {.title = kit::Title("Notice"), .closeOnDimmer = true},
                            kit::MainButton("Go").Into(button).OnClick([&] { ++inside; }));
  Run(1);
  Click(panel.Child("Header").Child("Title"));
  EXPECT_FALSE(notice.isClosing);
  Click(panel.Child("Header").Child("Close"));
  // This click falls while the window is closing. Neither the button nor the box behind may get
  // it, so the two counts are added up.
  Click(*button);
  Run(1);
  EXPECT_EQ(inside + behind, 0);
  EXPECT_FALSE(root.IsActive());

  root.SetActive(true);
  Run(1);
  Click(*button);
  EXPECT_EQ(inside, 1);
  Click({-900, 0});
  EXPECT_TRUE(notice.isClosing);
}

TEST_F(Kit, AButtonSwellsUnderThePointerAndDimsWhileItsButtonIsNotInteractable) {
  Ref<Node> button;
  kit::Add(canvas, kit::MainButton("Go").Into(button));
  Node& face = button->Child("Face");
  const auto dimmed = [&] { return face.GetOrAdd<Fade>().Alpha < 1; };
  Run(1);
  MoveTo(button->CanvasBounds().Center());
  Run(0.5f);
  EXPECT_GT(face.Scale().x, 1);
  MoveTo({-900, 0});
  Run(0.5f);
  EXPECT_FLOAT_EQ(face.Scale().x, 1);

  button->Get<Button>().SetInteractable(false);
  Run();
  EXPECT_TRUE(dimmed());
  // A button put in place of the first is the one followed.
  button->Get<Button>().Remove();
  Run();
  button->Add<Button>();
  Run();
  EXPECT_FALSE(dimmed());
}

TEST_F(Kit, ScalingUpStopsAtTheEdgeOfTheScreen) {
  Ref<Node> content;
  auto& notice = root.Add<Notice>();
  Node& panel = kit::Window(root, {}, kit::Box().Height(200).Into(content));
  notice.Show();
  Run(1);
  EXPECT_FLOAT_EQ(panel.Scale().x, 1.5f);

  // At full scale 800 would become 1200, more than the 1080 of the screen, and 1400 does not fit
  // even unscaled, so the panel has to shrink below 1.
  for (const float height : {800, 1400}) {
    FixHeight(*content, height);
    Run();
    EXPECT_THAT(panel.CanvasBounds().height, testing::AllOf(testing::Gt(1000), testing::Lt(1080.1f)));
  }

  FixHeight(*content, 200);
  Settings().SetInt("ScaleUpEnabled", 0);
  notice.Show();
  Run(1);
  EXPECT_FLOAT_EQ(panel.Scale().x, 1);
}

TEST_F(Kit, CaptionsAreTranslatedAgainOnlyOnTheirScreenAndUntilCodeWritesThem) {
  std::string language = "en";
  kit::InstallTranslator([&](const std::string& key) { return language + ":" + key; });
  std::vector<Ref<Label>> labels;
  // Label 0 is hidden and label 1 gets overwritten by code, both under root; label 2 lies outside
  // it. Retranslating root must reach the hidden one and leave the other two alone.
  kit::Add(root, kit::Column({kit::QuietButton(Tr("A")).Into(labels).Hidden(), kit::Text(Tr("B")).Into(labels)}));
  kit::Add(canvas, kit::Text(Tr("C")).Into(labels));
  labels[1]->SetText("Mila");

  language = "sk";
  kit::Retranslate(root);
  EXPECT_EQ(labels[0]->Text(), "sk:A");
  EXPECT_EQ(labels[1]->Text(), "Mila");
  EXPECT_EQ(labels[2]->Text(), "en:C");

  language = "de";
  // Unlike Retranslate, this event also reaches the label outside root.
  kit::FirstTableArrived().Raise();
  EXPECT_EQ(labels[2]->Text(), "de:C");
}

}  // namespace
}  // namespace kib
