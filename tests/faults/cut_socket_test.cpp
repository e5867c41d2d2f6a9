#include <algorithm>

#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/network_issues_canvas.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "shop/appearance_window.hpp"
#include "standin/host/world.hpp"
#include "standin/rules/game.hpp"
#include "table/qx_card_holder.hpp"
#include "tests/faults/fault_test.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/table_player.hpp"

namespace kib {
namespace {

constexpr double kPatience = 60;

class CutSocket : public FaultTest {
 protected:
  void SetUp() override { Register(); }

  /// Half of the time, what the host has just sent is lost with the socket.
  void Cut() {
    std::string& underWay = platform.fakeSocket.queued;
    if (underWay.starts_with('m') && random.Int(0, 2) == 0) underWay.clear();
    hosts.CutSocket();
  }

  /// Now and then the new socket is cut too, before its login is through.
  void CutAndComeBack() {
    Cut();
    // The client must first notice the loss; until then it may still count as logged in, and the
    // last wait could end at once.
    RunUntil([] { return !IsLoggedIn(); });
    if (random.Int(0, 4) == 0) {
      RunUntil([this] { return platform.fakeSocket.state == FakeSocket::State::Open; });
      Run(random.Float(0, 0.4f));
      Cut();
      Run(0.5);
    }
    RunUntil([] { return IsLoggedIn() && !Stage::Find(NetworkIssuesCanvas::kName); }, kPatience);
  }

  standin::Room& Room() { return hosts.standIn.Inside().rooms.All().front(); }
  bool IsRoundRunning() { return Room().match && Room().match->Round() && Room().match->Round()->IsRunning(); }

  // Cards are compared by UID as multisets: their order in the hand does not matter, but a card
  // shown twice does. For example, a, a, b against a, b, b fails although both have three cards.
  // The round is followed without a check, so the waits ask IsRoundRunning first.
  bool AreHandsTheHosts() {
    if (!GameScene::instance || !GameScene::MatchInitialized) return false;
    for (int slot = 0; slot < Room().match->Round()->SeatCount(); ++slot) {
      const Ref<QXCardHolder> hand = GameScene::HolderAt(slot);
      if (!hand) return false;
      std::multiset<std::string> shown;
      std::multiset<std::string> dealt;
      for (const CardPtr& card : hand->GetCardList()) shown.insert(card->UID);
      for (const auto& card : Room().match->Round()->Hand(slot)) dealt.insert(card.UID);
      if (shown != dealt) return false;
    }
    return true;
  }

  void AwaitTheHostsHands() {
    RunUntil([this] { return !IsRoundRunning() || AreHandsTheHosts(); }, kPatience);
  }

  void StartMatch(std::string_view rules, int cards) {
    OpenLobby(rules, 2, cards);
    VokGame::instance->SendStartRequest(false);
  }
};

TEST_F(CutSocket, AtRandomMomentsOfARound) {
  StartMatch(kEveryEffect, 7);
  TablePlayer ann(*this);
  RunUntil([this] { return IsRoundRunning(); }, kPatience);
  for (int cut = 0; cut < 6 && IsRoundRunning(); ++cut) {
    ann.PlayFor(random.Int(0, 8));
    Run(random.Float(0, 1));
    CutAndComeBack();
    Run(1);
    AwaitTheHostsHands();
  }
  int moves = 0;
  const auto checkHands = [&] {
    ++moves;
    EXPECT_TRUE(AreHandsTheHosts());
  };
  // Should PlayFor return false, at least one move must have been counted, so a table that stands
  // still after the cuts does not pass.
  if (IsRoundRunning() && !ann.PlayFor(40, checkHands)) EXPECT_GT(moves, 0);
}

/// The parameter is the seconds from the press on Start: the way to the table, the choice of seats, the deal.
class CutSocketInSetUp : public CutSocket, public testing::WithParamInterface<int> {};

TEST_P(CutSocketInSetUp, StillLeadsToTheDealtHand) {
  StartMatch("Flip", 7);
  Run(GetParam() + random.Float(0, 1));
  CutAndComeBack();
  if (Run(2); CanPress("Rejoin")) Press("Rejoin");
  RunUntil([this] { return IsRoundRunning() && AreHandsTheHosts(); }, kPatience);
}

INSTANTIATE_TEST_SUITE_P(Seconds, CutSocketInSetUp, testing::Values(0, 2, 9, 12));

TEST_F(CutSocket, WhileWatching) {
  OtherPlayer theo(hosts, "Theo");
  theo.Send("CreateRoom");
  theo.Send("LobbyAddBot");
  theo.Send("StartGame", {false});
  theo.Send("ScreenChanged", {"Game"});
  RunUntil([&] { return !theo.Got("PreparedAndStarted").empty(); }, kPatience);
  theo.Send("ScreenChanged", {"GamePlaying"});
  Connection::Send("WatchRequest", Room().uid);
  RunUntil([this] { return IsRoundRunning() && AreHandsTheHosts(); }, kPatience);

  for (int cut = 0; cut < 4; ++cut) {
    Run(random.Float(0, 3));
    CutAndComeBack();
    theo.Send("DrawRequest");
    theo.Send("DontWanna");
    Run(2);
    AwaitTheHostsHands();
    EXPECT_TRUE(GameScene::IsWatching);
  }
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMatch);
  const std::string question = Translator::Get("DO_U_WANNA_UNCOVER_CARDS");
  // Four returns must not stack up copies of the question; one or none is accepted.
  EXPECT_LE(
      std::ranges::count_if(Texts(), [&](const std::string& text) { return text.find(question) != std::string::npos; }),
      1);
}

TEST_F(CutSocket, InALobby) {
  OpenLobby("", 0);
  for (std::size_t players = 2; players <= 5; ++players) {
    Run(random.Float(0, 2));
    CutAndComeBack();
    Press("Add a bot");
    // An exact count shows that the list was neither lost nor doubled by the return: the first bot
    // makes it 2 with Ann, the last makes it 5.
    RunUntil([&] { return Connection::MyLobby->Players.size() == players; });
  }
  EXPECT_EQ(VokGame::instance->mainMenu->content, MainMenu::kOwnLobby);
  EXPECT_TRUE(Connection::ImMaster());
}

TEST_F(CutSocket, InTheResults) {
  StartMatch("", 2);
  TablePlayer(*this).PlayRound();
  RunUntil([this] { return Room().State() == "Ended"; }, kPatience);
  // The number of cuts is left to the host, since the loop ends when its room leaves the Ended
  // state.
  while (Room().State() == "Ended") {
    Run(random.Float(0, 4));
    CutAndComeBack();
  }
  RunUntil(
      [this] {
        // The host's room may have a new match or none; the client must show whichever is true of
        // it.
        if (Room().match) return IsRoundRunning() && AreHandsTheHosts();
        return VokGame::instance && VokGame::instance->mainMenu->content == MainMenu::kOwnLobby;
      },
      kPatience);
}

TEST_F(CutSocket, InTheShopFromBeforeItsFirstAnswer) {
  Courtains::ChangeScene(SceneIndex::kShop);
  // Waiting only for the scene, not for its loading sign to go, lets the first cut come before the
  // shop has its answer.
  RunUntil([] { return Stage::LoadedScene() == SceneIndex::kShop; });
  for (int cut = 0; cut < 3; ++cut) {
    CutAndComeBack();
    RunUntil([] { return !AppearanceWindow::o->LoadingObject->IsActive(); });
    Run(random.Float(0, 2));
  }
  EXPECT_GT(AppearanceWindow::o->CardStyleContent->ChildCount(), 0);
}

}  // namespace
}  // namespace kib
