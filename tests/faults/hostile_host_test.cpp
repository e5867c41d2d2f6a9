#include <functional>

#include "catalogue/shop_item.hpp"
#include "engine/scene/stage.hpp"
#include "lobby/create_lobby_content.hpp"
#include "match/game_scene.hpp"
#include "match/results/winners_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/command_table.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "net/web_socket_mini_client.hpp"
#include "services/courtains.hpp"
#include "shop/appearance_window.hpp"
#include "standin/host/world.hpp"
#include "tests/faults/fault_test.hpp"
#include "tests/faults/forger.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/table_player.hpp"

namespace kib {
namespace {

constexpr int kForgeriesPerCommand = 8;
// Up to 14 forgeries of a command take 0.14 seconds in such frames, against 1.4 in the usual ones
// of 0.1.
constexpr float kShortFrame = 0.01f;
constexpr int kMostNodes = 20'000;
/// Each forged black hole holds the table's messages back for some seconds.
constexpr double kPatience = 120;

int CountNodes(const Node& node) {
  int count = 1;
  for (const Node* child : node.Children()) count += CountNodes(*child);
  return count;
}

/// Each test first lets the stand-in speak, so that the forger has real messages to work from.
class HostileHost : public FaultTest {
 protected:
  void SetUp() override {
    // Added before Register so that the login's messages are learned too. Forgeries later go
    // through this same event, and learning_ keeps them from being taken for real ones.
    WebSocketMiniClient::OnMessage.Add(*this, [this](const std::string& payload) {
      if (learning_) forger.Learn(RJMMessage(payload));
    });
    Settings().SetString(SettingKey::kAdminPass, LocalHosts::kAdminPass);
    Register();
    key_ = Connection::GetToken();
    annId_ = Connection::MyAccount->PlayerID;
    MeetTheo();
  }

  void MeetTheo() {
    theo.Send("SendFriendRequest", {annId_});
    Connection::Send("AcceptFriendRequest", theoId, true);
    theo.Send("CreateRoom");
    theo.Send("InviteFriend", {annId_});
    theo.Send("Chat", {"Hello @Ann", "0", "0", false});
    for (standin::Player* player : hosts.standIn.Inside().accounts.Online()) player->Store("XP", 50'000);
    theo.Send("WritePrivateMessage", {annId_, "Hello"});
    Connection::Send("WritePrivateMessage", theoId, "Hello to you");
    Connection::Send("ShowSimpleProfile", theoId);
    Connection::Send("ManagePlayer", theoId, LocalHosts::kAdminPass);
    Connection::Send("ManageSearch", "Theo", LocalHosts::kAdminPass);
    Connection::Send("FindFriend", "Theo");
    Connection::Send("GetLeaderboardChunk", 0, "0");
    for (const char* request : {"GetFriends", "LoadMessages", "AchLoad", "GetChatAndStats", "GetGlobalStats",
                                "GetRoomList", "GetRoomListMini", "LeaderboardPersonalStats"}) {
      Connection::Send(request);
    }
    Run(1);
    CloseMessageBoxes();
  }

  void PlayRound(std::string_view rules, int cards) {
    OpenLobby(rules, 3, cards);
    TablePlayer ann(*this);
    VokGame::instance->SendStartRequest(false);
    RunUntil([&] { return ann.Heard("FirstTurn") > 0; }, 60);
    Connection::Send("GetWatchers");
    Connection::Send("BarReaction", 1);
    Connection::Send("GameChat", "Hello");
    Connection::Send("CustomChat", "Hello");
    Connection::Send("RestoreGameConnection");
    // There are no hands while the table is laid out anew.
    Run(3);
    ann.PlayRound();
    RunUntilScene(SceneIndex::kResults, 60);
    // The answer given here is learned after the one from the table, and InTheResults fetches the
    // newest with back().
    Connection::Send("RestoreGameConnection");
    Connection::Send("GameChat", "Well played");
    // The comparison serves as the seat number: from slot 0 it gives seat 1, from any other slot
    // seat 0, so never Ann's own.
    Connection::Send("SendLike", GameScene::SeatAt(Connection::MySessionSlot == 0)->PlayerID);
    Run(2);
  }

  /// From whatever the forgeries have left, through a reset to the logged-in menu.
  void Restart() {
    // Ann is taken out of her rooms on the host, so that it has none to lead her back to after the
    // new login.
    standin::World& world = hosts.standIn.Inside();
    for (standin::Player* player : world.accounts.Online()) {
      if (player->Id() == annId_) world.rooms.LeaveEverything(*player);
    }
    // Forgeries may have changed the stored key or left a ban; both are put right before the
    // reset, because the login follows it.
    Settings().SetString(SettingKey::kPlayerKey, key_);
    Settings().DeleteKey("Banned");
    Settings().SetInt("ForceLogin", 1);
    Courtains::ForceChangeScene(SceneIndex::kReset);
    // Without this wait the next one could be met by the old menu, before the reset has begun.
    RunUntilScene(SceneIndex::kReset);
    RunUntil([] { return VokGame::instance && IsLoggedIn() && !Courtains::ChangingScene; });
    Run(0.5);
  }

  void Load(int scene) {
    Stage::LoadScene(scene);
    RunUntilScene(scene);
  }

  void Deliver(const RJMMessage& message) {
    // Raised on the client's own event, past the socket and the host, but serialized so that the
    // decoding is tried as well.
    WebSocketMiniClient::OnMessage.Raise(message.Serialize());
    RunFrames(1);
  }

  // at(0) throws when the command was never learned, so a test that has not played far enough
  // fails here.
  void Replay(const std::string& command) { Deliver(forger.Learned(command).at(0)); }

  /// Sends forgeries of every command of `Owner` and the connection. `enter` leads from the menu to the place under
  /// attack, and is used again whenever a forgery has led away from it, which `isThere` tells within a scene.
  template <class Owner>
  void Attack(const Action& enter, const std::function<bool()>& isThere = [] { return true; }) {
    std::vector<std::string> commands{"ManageSearch", "InviteFriend", "NoSuchCommand"};
    for (const auto* table : {&CommandTable<Owner>::Commands(), &CommandTable<Connection>::Commands()}) {
      // With an empty table the attack would pass without having tried that table's commands.
      ASSERT_FALSE(table->empty());
      commands.insert(commands.end(), table->begin(), table->end());
    }
    random.Shuffle(commands);

    int scene = 0;
    const auto arrive = [&] {
      // Only the menu needs the whole reset, which takes long.
      if (std::is_same_v<Owner, VokGame> || !IsLoggedIn() || Connection::BlockReconnecting) Restart();
      // A change of scene still under way must be stopped before enter, or it could carry the
      // client off again.
      Courtains::o->StopRoutines();
      Courtains::Reset();
      enter();
      scene = Stage::LoadedScene();
    };
    const auto hasLeft = [&] { return Courtains::ChangingScene || Stage::LoadedScene() != scene || !IsLoggedIn(); };
    Restart();
    enter();
    scene = Stage::LoadedScene();
    // Turned off only now, so that what entering the place brings is learned too, yet before the
    // first forgery.
    learning_ = false;
    for (const std::string& command : commands) {
      SCOPED_TRACE(command);
      // All of them must come before a curtain can close.
      const float usualFrame = std::exchange(frameSeconds, kShortFrame);
      for (const RJMMessage& forged : forger.Forge(command, kForgeriesPerCommand)) {
        Deliver(forged);
      }
      frameSeconds = usualFrame;
      Run(0.5);
      if (!hasLeft()) AwaitGoodMessage(hasLeft);
      // Counted before the message boxes are closed, so that a flood of them counts as well.
      EXPECT_LT(CountNodes(Stage::Root()), kMostNodes);
      CloseMessageBoxes();
      if (hasLeft() || !isThere()) arrive();
    }
    Restart();
    AwaitGoodMessage([] { return false; });
    // Errors over forged input are expected, while TearDown accepts only those of the socket.
    TakeErrors();
  }

  void AwaitGoodMessage(FunctionRef<bool()> hasLeft) {
    // A new number for each call keeps the value of an earlier good message from passing for this
    // one.
    const int mark = ++goodMessages_;
    const std::string text = std::to_string(mark);
    std::function<bool()> isHandled;
    TakeErrors();
    switch (Stage::LoadedScene()) {
      case SceneIndex::kMenu:
        Deliver(RJMMessage::Create("CoinsUpdate", {mark}));
        isHandled = [&] { return Connection::MyAccount->GetProperty("Coins", 0) == mark; };
        break;
      case SceneIndex::kMatch:
        Deliver(RJMMessage::Create("ProgressPropertyChanged", {"Mark", mark}));
        isHandled = [&] { return GameScene::instance->ProgressProperties.GetOr("Mark") == text; };
        break;
      case SceneIndex::kResults:
        // A flag carries no number, so it is cleared first and must be set again by the message.
        Stage::Find<WinnersScene>()->Ticking = false;
        Deliver(RJMMessage::Create("StartSoon", {true}));
        isHandled = [] { return Stage::Find<WinnersScene>()->Ticking; };
        break;
      default:
        Deliver(RJMMessage::Create("LoadShopItems", {"Card," + text}));
        // The third call, for example, sends "Card,3" and waits until card 3 counts as bought.
        isHandled = [&] { return AppearanceWindow::IsItemBought("Card", mark); };
    }
    RunUntil([&] { return hasLeft() || isHandled(); }, kPatience);
  }

  static MainMenu& Menu() { return *VokGame::instance->mainMenu; }

  Forger forger{FaultSeed()};
  OtherPlayer theo{hosts, "Theo"};
  // Theo is the first online because fields are set up in the order declared and before SetUp
  // registers Ann.
  const std::string theoId = hosts.standIn.Inside().accounts.Online().at(0)->Id();

 private:
  std::string key_;
  std::string annId_;
  bool learning_ = true;
  int goodMessages_ = 0;
};

TEST_F(HostileHost, InTheMenuWithItsWindowsOpen) {
  Attack<VokGame>([this] {
    Menu().ShowFullTops();
    Menu().ShowAchievements();
    VokGame::instance->FullScreenChatClicked();
    VokGame::instance->FriendListClicked();
    VokGame::instance->MyMessagesClicked();
    VokGame::instance->AdminClicked();
    Connection::ShowFriendSearch();
    Run(1);
  });
}

TEST_F(HostileHost, InTheLobbyBrowser) {
  Attack<VokGame>(
      [this] {
        Menu().MainToLobbies();
        Run(1);
      },
      [] { return Menu().content == MainMenu::kLobbyBrowser; });
}

TEST_F(HostileHost, WaitingForAQuickMatch) {
  // One quick match is run first so that its messages are learned; the attack then goes back to
  // the search.
  VokGame::instance->StartMatchmaking();
  RunUntilScene(SceneIndex::kMatch, 60);
  Attack<VokGame>(
      [this] {
        VokGame::instance->StartMatchmaking();
        Run(1);
      },
      [] { return Menu().content == MainMenu::kQuickMatch; });
}

TEST_F(HostileHost, InALobby) {
  Attack<VokGame>(
      [this] {
        OpenLobby("TeamPlay", 2);
        theo.Send("JoinDirectly", {Connection::MyLobby->DirectCode});
        theo.Send("GameChat", {"Hello"});
        Connection::Send("ChangeTeam", theoId, 1);
        Connection::Send("SavePreset", "Teams");
        Connection::Send("LoadPreset", "last");
        Connection::Send("ReconnectToLobby");
        CreateLobbyContent::o->LoadPresetClicked();
        Run(1);
      },
      [] { return Menu().content == MainMenu::kOwnLobby; });
}

TEST_F(HostileHost, AtTheBracket) {
  OpenLobby("Tournament", 5);
  VokGame::instance->SendStartRequest(false);
  RunUntilShown("Place your bet");
  Connection::Send("TournamentPlaceBet", 5);
  RunUntilScene(SceneIndex::kMatch, 60);
  Attack<VokGame>([this] {
    Replay("TournamentStarted");
    Run(3);
    Deliver(forger.Learned("TournamentSerializedDataReceived").back());
    Replay("TournamentBettingStart");
  });
}

TEST_F(HostileHost, WhileAMatchIsSetUp) {
  PlayRound("Flip", 2);
  // Cards on the table mean that a forgery has moved the match past its set-up, so the place is
  // entered anew.
  Attack<GameScene>(
      [this] {
        Load(SceneIndex::kMatch);
        Replay("PlayersOnSceneState");
        Replay("ChooseSpotStart");
      },
      [] { return GameScene::instance->PlacedCardsTransform->ChildCount() == 0; });
}

TEST_F(HostileHost, InPlay) {
  PlayRound(kEveryEffect, 5);
  Attack<GameScene>([this] {
    Load(SceneIndex::kMatch);
    Replay("PreparedAndStarted");
    Run(4);
    Replay("FirstTurn");
  });
}

TEST_F(HostileHost, InTheResults) {
  PlayRound("", 2);
  // Taken now because learning goes on until Attack turns it off, and back() could then give a
  // later message.
  const RJMMessage restore = forger.Learned("RestoreGameConnection").back();
  Attack<WinnersScene>([&] {
    Load(SceneIndex::kResults);
    Deliver(restore);
    Load(SceneIndex::kResults);
    Run(3);
  });
}

TEST_F(HostileHost, InTheShop) {
  const auto enter = [this] {
    Load(SceneIndex::kShop);
    Connection::Send("UseStoreItem", ShopCategory::kPlayerBar, 0);
    Connection::Send("UseStoreItem", ShopCategory::kPlayerBar, 1);
    Run(1);
  };
  enter();
  // Nothing here buys an item, so the forger is given a purchase answer written by hand to work
  // from.
  forger.Learn(RJMMessage::Create("BuyItemRequest", {true, "Bought", ShopCategory::kPlayerBar, 1, 20}));
  Attack<AppearanceWindow>(enter);
}

}  // namespace
}  // namespace kib
