/*
 * Checks the player bar's experience, latency and coin displays, both at their limits and while
 * they animate. The tests set account values or the last ping, call the bar directly, and read its
 * labels and fills before and after letting the client run.
 */
#include "menu/main_player_bar.hpp"

#include <algorithm>

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "model/rjm_message.hpp"
#include "net/connection.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

class MainPlayerBarTest : public ClientTest {
 protected:
  void SetUp() override {
    StartAtMenu(*this);
    bar = VokGame::instance->mainBar;
  }

  Ref<MainPlayerBar> bar;
};

TEST_F(MainPlayerBarTest, ShowsLevelsAndLatencyAtTheirBounds) {
  // The fill is the share of the current level: 1999 lies 999 into the 1000 points from 1000 to
  // 2000, while 2000 already opens the next level at zero.
  for (const auto& [experience, text, fill] :
       {std::tuple{0, "0/1000", 0.0f}, {1999, "1999/2000", 0.999f}, {2000, "2000/3000", 0.0f}}) {
    bar->SetProgressbarFromPoints(experience);
    EXPECT_EQ(bar->ProgressText->Text(), text);
    EXPECT_FLOAT_EQ(bar->ProgressFill->FillAmount(), fill);
  }
  // The upper limits are inclusive: 200 still gives three bars and 350 still two.
  for (const auto& [ping, bars] : {std::pair{200, 3}, {201, 2}, {350, 2}, {351, 1}}) {
    VokGame::LastPing = ping;
    bar->RefreshLatencyBar();
    EXPECT_EQ(std::ranges::count_if(bar->LatencyBar->Children(), &Node::IsActive), bars) << ping;
  }
}

TEST_F(MainPlayerBarTest, AQuickHostShowsAQuickLinkThoughTheSocketIsReadFourTimesASecond) {
  // The host answers every keep-alive at once, so the round trip takes no longer than a frame.
  platform.fakeSocket.MessageSent.Add([this](const std::string& text) {
    if (RJMMessage(text).Command() == "Hi") platform.fakeSocket.Receive(RJMMessage::Create("Hi").Serialize());
  });
  std::vector<int> pings;
  for (int keepAlive = 0; keepAlive < 8; ++keepAlive) {
    Run(1.5);
    pings.push_back(VokGame::LastPing);
  }
  EXPECT_THAT(pings, testing::Each(testing::Le(40)));
  Run(5);
  EXPECT_EQ(std::ranges::count_if(bar->LatencyBar->Children(), &Node::IsActive), 3);
}

TEST_F(MainPlayerBarTest, CountsGainedExperienceUpAndEndsOnTheTotal) {
  Connection::MyAccount->SetProperty("LastShowedXP", "1150");
  VokGame::LoadCount = 2;
  bar->PaintAndShow();
  EXPECT_EQ(bar->ProgressText->Text(), "1155/2000");
  Run(1);
  EXPECT_EQ(bar->ProgressText->Text(), "1250/2000");

  // Deactivating the bar cuts the count short, and the label must still end on the total.
  bar->AnimateProgress(100);
  bar->SetActive(false);
  EXPECT_EQ(bar->ProgressText->Text(), "1250/2000");
}

TEST_F(MainPlayerBarTest, TheDailyBonusAddsItsCoinsLateAndShowsOnce) {
  // The second argument is the total including the bonus, so the label first shows 123 - 3 = 120.
  bar->ShowDailyBonus(3, 123);
  Run(1);
  EXPECT_EQ(bar->CoinsText->Text(), "120");
  Run(3);
  EXPECT_EQ(bar->CoinsText->Text(), "123");
  EXPECT_FALSE(bar->DailyBonusObject);
  // A repeated call skips the delayed count and shows the new total at once.
  bar->ShowDailyBonus(3, 126);
  EXPECT_EQ(bar->CoinsText->Text(), "126");
}

}  // namespace
}  // namespace kib
