#include <chrono>

#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "match/results/xp_changed_window.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/windows/message_box.hpp"
#include "social/gotafriend_message.hpp"
#include "social/invite_toast.hpp"
#include "standin/host/world.hpp"
#include "tests/faults/fault_test.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/table_player.hpp"

namespace kib {
namespace {

/// The places for invitations on the screen.
constexpr std::size_t kMostToasts = 6;

/// Floods from a hostile host, and from a hostile player through the stand-in.
class Flood : public FaultTest {
 protected:
  void SetUp() override {
    Register();
    annId = Connection::MyAccount->PlayerID;
  }

  /// The longest frame, in seconds of the wall clock, while the messages that wait on the socket are handled.
  double LongestFrame() {
    double longest = 0;
    for (int frame = 0; frame < 5; ++frame) {
      const auto begun = std::chrono::steady_clock::now();
      RunFrames(1);
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
    return longest;
  }

  void BefriendTheo() {
    theo.Send("SendFriendRequest", {annId});
    Connection::Send("AcceptFriendRequest", theoId, true);
    Run(1);
    CloseMessageBoxes();
  }

  /// Theo joins Ann's lobby and follows the match to the table.
  void SitDownWithTheo() {
    OpenLobby("", 0);
    theo.Send("JoinDirectly", {Connection::MyLobby->DirectCode});
    FrameBegins.Add(*this, [this](float) {
      for (const RJMMessage& message : std::exchange(theo.inbox, {})) {
        if (message.Command() == "GameStarted") theo.Send("ScreenChanged", {"Game"});
        if (message.Command() == "PreparedAndStarted") theo.Send("ScreenChanged", {"GamePlaying"});
      }
    });
    TablePlayer ann(*this);
    VokGame::instance->SendStartRequest(false);
    RunUntil([&] { return ann.Heard("FirstTurn") > 0; }, 60);
    Run(1);
  }

  OtherPlayer theo{hosts, "Theo"};
  const std::string theoId = hosts.standIn.Inside().accounts.Online().at(0)->Id();
  std::string annId;
};

TEST_F(Flood, AnInvitationBurstCostsAShortFrameAndShowsWhatFits) {
  for (const auto& [invitations, mostSeconds] : {std::pair{4'000, 0.5}, {20'000, 2.0}}) {
    for (int count = 0; count < invitations; ++count) {
      platform.fakeSocket.Receive(RJMMessage::Create("GotInvited", {"CODE", "Bo"}).Serialize());
    }
    EXPECT_LT(LongestFrame(), mostSeconds) << invitations;
    const auto toasts = Stage::FindAll<InviteToast>();
    ASSERT_EQ(toasts.size(), kMostToasts);
    Run(1);
    EXPECT_NEAR(toasts.back()->GetNode().AnchoredPosition().y, -50 - 170 * 5, 1);
    // They go by themselves, and so make room for the next.
    Run(10);
    EXPECT_EQ(Stage::Find<InviteToast>(), nullptr);
  }
}

TEST_F(Flood, NoticesAndRequestsLeftWaitingDoNotSlowLaterMessages) {
  constexpr int kWaiting = 20'000;
  for (int count = 0; count < kWaiting; ++count) {
    platform.fakeSocket.Receive(RJMMessage::Create("ServerMessage", {fmt::format("Notice {}", count)}).Serialize());
    const auto request = RJMMessage::Create("FriendRequestReceived",
                                            {fmt::format("id-{}", count), fmt::format("Bo{}", count), "", 1, 2500});
    platform.fakeSocket.Receive(request.Serialize());
  }
  Run(1);
  for (int count = 0; count < 5'000; ++count) {
    platform.fakeSocket.Receive(RJMMessage::Create("XPProgress", {count, count + 40, false}).Serialize());
  }
  EXPECT_LT(LongestFrame(), 0.25);

  // Nothing was lost on the way: a box for each notice, one notice of experience, and every request in the queue.
  EXPECT_EQ(Stage::FindAll<MessageBox>().size(), kWaiting);
  EXPECT_EQ(Stage::FindAll<XPChangedWindow>().size(), 1u);
  EXPECT_EQ(Stage::Find<XPChangedWindow>()->CaptionText->Text(), "+40 XP");
  ASSERT_NE(GotafriendMessage::instance, nullptr);
  EXPECT_THAT(GotafriendMessage::instance->MessageText->Text(), testing::HasSubstr("BO0"));
  EXPECT_EQ(GotafriendMessage::instance->IgnoreAllText->Text(), fmt::format("IGNORE ALL ({})", kWaiting));
}

TEST_F(Flood, AFriendsInvitationsComeAtAHumanPace) {
  BefriendTheo();
  theo.Send("CreateRoom");
  for (int count = 0; count < 6'000; ++count) theo.Send("InviteFriend", {annId});
  EXPECT_LT(LongestFrame(), 0.5);
  const auto shown = Stage::FindAll<InviteToast>().size();
  EXPECT_GT(shown, 0u);
  EXPECT_LT(shown, kMostToasts);
  // The rest are refused, as if the host had failed, so that the player tries again.
  const auto refused = std::ranges::count_if(theo.inbox, [](const RJMMessage& message) {
    return message.Command() == "InviteFriend" && message.lines.at(1) == "0" && message.lines.at(2) == "Error";
  });
  EXPECT_EQ(refused, 6'000 - static_cast<int>(shown));
}

TEST_F(Flood, ReactionsAtTheTableHoldNoTurnBack) {
  SitDownWithTheo();
  for (int count = 0; count < 3'000; ++count) theo.Send("BarReaction", {count % 10});
  for (int count = 0; count < 100; ++count) {
    theo.Send("GameChat", {"Hello"});
    theo.Send("CustomChat", {"Hello"});
  }
  hosts.standIn.RunConsoleLine("send Ann ProgressPropertyChanged Mark 1");
  RunUntil([] { return GameScene::instance->ProgressProperties.GetOr("Mark") == "1"; }, 2);
}

}  // namespace
}  // namespace kib
