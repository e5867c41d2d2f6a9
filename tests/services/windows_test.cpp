/*
 * Checks message boxes, loading windows and the menu's alert strip by pressing buttons and running
 * simulated time. Opening and closing take time, so tests run 0.6 seconds before they press a
 * button and again before they expect a box to be gone.
 */
#include "engine/ui/label.hpp"
#include "net/connection.hpp"
#include "services/windows/loading_window.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class Windows : public ClientTest {
 protected:
  void SetUp() override { StartServices(*this); }
};

TEST_F(Windows, AQuestionIsAnsweredOnceEvenByADoubleTap) {
  std::vector<bool> answers;
  MessageBox::ShowSimpleQuestion("Leave", "Really?", "Yes", "No", [&](bool answer) { answers.push_back(answer); });
  Run(0.6);
  Press("NO");
  // The second tap comes while the box is still closing and must not add an answer.
  Hold();
  Release();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_TRUE(MessageBox::Exists());
  Run(0.6);
  EXPECT_FALSE(MessageBox::Exists());
}

TEST_F(Windows, AppendedButtonsKeepTheirCaseAndReportTheirClicks) {
  MessageBox& box = MessageBox::Create();
  box.ShowMessage("Pick", "<color=#df5a70>One</color>", std::nullopt, std::nullopt);
  box.AppendButton("First", "#7d7d7d");
  box.AppendButton("Second", "no colour");
  box.AnyButtonClicked.Add(Bind(box, &MessageBox::Destroy));
  Run(0.6);
  EXPECT_THAT(Texts(), ElementsAre("PICK", "ONE", "First", "Second"));
  Press("Second");
  EXPECT_TRUE(box.IsClosing());
}

TEST_F(Windows, ThreeEnlargedButtonsKeepTheirLabelsOnOneLineInsideThePanel) {
  MessageBox& box = MessageBox::Create();
  box.ShowMessage("Lobby", "It is full.", "Watch the game", "Cancel");
  const Node& row = box.AppendButton("WAIT IN THE QUEUE", "#e0bb57").GetNode().Parent();
  Run(0.6);
  const Node& panel = box.GetNode().Child("Panel");
  EXPECT_FLOAT_EQ(row.Scale().x, 1.2f);
  EXPECT_FLOAT_EQ(panel.Scale().x, 1);
  // The row is scaled and the panel is not, so the row's own width has to be multiplied by its 1.2
  // before the two can be compared.
  EXPECT_LT(row.Size().x * row.Scale().x, panel.Size().x);
  for (Node* button : row.Children()) {
    const Label& label = *button->FindBelow<Label>();
    EXPECT_EQ(label.LineCount(), 1) << label.Text();
    EXPECT_GE(label.GetNode().Size().x, label.MeasureWidth()) << label.Text();
  }
}

TEST_F(Windows, AClosingBoxCannotBeFilledAgain) {
  MessageBox& box = MessageBox::Show("Old", "Old", "OK");
  Run(0.6);
  box.Destroy();
  // The box object outlives Destroy while it closes, so this call still reaches it but must not
  // bring it back.
  box.ShowMessage("New", "New", "OK", std::nullopt);
  Run(0.6);
  EXPECT_FALSE(MessageBox::Exists());
}

TEST_F(Windows, ALoadingWindowTimesOutOnceUnlessItWasClosedInTime) {
  int timeouts = 0;
  // The 100 makes a wrong call visible, as the total must be exactly 1. This window is closed at
  // 4.9 seconds of its 5. The one shown with false is left alone by HideLoading, is still there at
  // 5.5 and times out at 6.
  Connection::ShowLoading("CLOSED", true, 5, [&] { timeouts += 100; });
  Connection::ShowLoading("UNTRACKED", false, 6, [&] { ++timeouts; });
  Run(4.9);
  Connection::HideLoading();
  Run(0.6);
  EXPECT_FALSE(Shows("CLOSED"));
  EXPECT_TRUE(Shows("UNTRACKED."));
  Run(3);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(Stage::Find<LoadingWindow>(), nullptr);
}

TEST_F(Windows, ANewAlertReplacesTheOneOnDisplayAndThenSlidesAway) {
  auto& alert = kit::Add(MainCanvas(), AlertStrip(true)).Get<MainMenuAlert>();
  alert.SetActive(true);
  alert.ShowAlert("First");
  Run(2.5);
  // Shown at 2.5 seconds, this alert is still there at 5 and gone at 7, so it gets a display time
  // of its own instead of the rest of the first one's.
  alert.ShowAlert(MainMenuAlert::kGoodNews, "Second");
  Run(2.5);
  EXPECT_THAT(Texts(), ElementsAre("SECOND"));
  Run(2);
  EXPECT_FALSE(alert.IsActive());
}

}  // namespace
}  // namespace kib
