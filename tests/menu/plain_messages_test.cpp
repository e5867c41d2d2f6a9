/*
 * Feeds single server messages to the client at the menu and checks the trace each one leaves: a
 * box, a line on the alert strip, a stored value, a new window or another scene. Most tests are
 * tables whose rows run in order on the same client, so state from one row carries over to the
 * next. RunUntil covers effects that take some frames to appear.
 */
#include <functional>

#include "menu/main_player_bar.hpp"
#include "net/scene_index.hpp"
#include "social/manage_player_window.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using PlainMessages = MenuController;

TEST_F(PlainMessages, NoticesShowInABoxOrOnTheStrip) {
  EnterLobby({Connection::MyAccount});
  // An empty string means that nothing may appear there, so a row with both empty, such as a
  // successful SetTeam, demands silence.
  const struct {
    RJMMessage message;
    std::string box;
    std::string alert;
  } cases[] = {
      {RJMMessage::Create("GotRenamed", {"Anna"}), Text("GOT_RENAMED_BY_SERVER", "Anna"), ""},
      {RJMMessage::Create("SetTeam", {true, "Changed"}), "", ""},
      {RJMMessage::Create("SetTeam", {false, "NoMaster"}), "", Text("SETTEAM_FAIL_NO_MASTER")},
      {RJMMessage::Create("LoadPreset", {true, "Evenings"}), "", Text("PRESET_WAS_LOADED", "Evenings")},
      {RJMMessage::Create("LoadPreset", {false, "Gone"}), Text("ERROR_LOADING_PRESET", "Gone"), ""},
      {RJMMessage::Create("ReloadSavedLobbySettings", {true, "Loaded"}), "", Text("LAST_LOBBY_SET_LOADED")},
      {RJMMessage::Create("ReloadSavedLobbySettings", {false, "Gone"}), Text("LAST_LOBBY_LOAD_ERR", "Gone"), ""},
      {RJMMessage::Create("PlayerLeft", {Player("Bob")->Serialize(true)}), "", ""},
      {RJMMessage::Create("GotKicked"), Text("KICKED_BY_LEADER"), ""},
  };
  for (const auto& [message, box, alert] : cases) {
    SCOPED_TRACE(Join(message.lines, " "));
    // The strip keeps its last text, which would otherwise be taken for the result of the next
    // row.
    Menu().menuAlert->MessageText->SetText("");
    Receive(message);
    EXPECT_EQ(ToUpper(Alert()), alert);
    EXPECT_EQ(TakeBox(), box);
  }
  // Left behind by the GotRenamed row, which has to store the new name as well as announce it.
  EXPECT_EQ(Settings().GetString("MyName"), "Anna");
  // The last row, GotKicked, has to bring the menu out of the lobby entered at the start.
  EXPECT_EQ(Menu().content, MainMenu::kMainScreen);
}

TEST_F(PlainMessages, SomeBoxesKeepTheGamesOwnCaptionsInAnyLanguage) {
  // Has to come before the table, because the Text calls in it run while the table is built.
  SpeakAnotherLanguage();
  // The captions are fixed words while most texts are looked up, so translating a caption would
  // fail here. ManagePlayer keeps even its text and button fixed.
  const struct {
    RJMMessage message;
    std::string caption;
    std::string text;
    std::string button;
  } cases[] = {
      {RJMMessage::Create("Register", {"Anna", 3, "key-of-anna", false}), "Okay.", Text("WELCOME_MESSAGE", "Anna"),
       Text("TITLE_OKAY")},
      {RJMMessage::Create("GotRenamed", {"Anna"}), "Server", Text("GOT_RENAMED_BY_SERVER", "Anna"), Text("TITLE_OKAY")},
      {RJMMessage::Create("JoinRoom", {false, "InProgress"}), "Whops", Text("ROUND_IN_PROGRESS_TRY_AGAIN_LATER"),
       Text("BTN_WHATEVER")},
      {RJMMessage::Create("ManagePlayer", {false, "Wrong pass."}), "Error",
       "Error while requesting the player data. <color=#eb346b>Wrong pass.</color>", "Ok."},
  };
  for (const auto& [message, caption, text, button] : cases) {
    SCOPED_TRACE(message.Command());
    Receive(message);
    const Ref box = Ref(Stage::Find<MessageBox>());
    EXPECT_EQ(box->Caption->Text(), ToUpper(caption));
    EXPECT_TRUE(Shows(ToUpper(button)));
    EXPECT_EQ(TakeBox(), ToUpper(text));
  }
}

TEST_F(PlainMessages, EachLeavesItsMark) {
  const std::string bob = Player("Bob")->Serialize(true);
  // The order matters: the refusal of admin rights needs the grant before it to have something to
  // undo, and BackToGame comes last because it leaves the menu. In the second GetGlobalStats row a
  // count of 1 takes the singular and 11 the plural.
  const struct {
    RJMMessage message;
    std::function<bool()> effect;
  } cases[] = {
      {RJMMessage::Create("CheckAdminRights", {true}), [] { return Connection::IsAdmin; }},
      {RJMMessage::Create("CheckAdminRights", {false}), [] { return !Connection::IsAdmin; }},
      {RJMMessage::Create("EventStarted", {"Spring fair,#2fc79b,3600"}), [&] { return Shows("Spring fair"); }},
      {RJMMessage::Create("GetGlobalStats", {"<b>4711</b> ROUNDS PLAYED"}),
       [] { return Contains(Menu().StatsText->Text(), "4711"); }},
      {RJMMessage::Create("GetGlobalStats",
                          {"<b>1</b> ROUNDS PLAYED\n<b>11</b> GAMES CREATED\n<b>1</b> GAMES CREATED"}),
       [&] { return Shows("1 ROUND PLAYED\n11 LOBBIES CREATED\n1 LOBBY CREATED"); }},
      {RJMMessage::Create("ShowSimpleProfile", {bob, false}), [] { return Stage::Find<QXPlayerProfile>() != nullptr; }},
      {RJMMessage::Create("ManagePlayer", {false, "Wrong pass."}), [&] { return Shows("Wrong pass."); }},
      {RJMMessage::Create("ManagePlayer", {true, bob}), [] { return Stage::Find<ManagePlayerWindow>() != nullptr; }},
      {RJMMessage::Create("BackToGame"), [] { return Stage::LoadedScene() == SceneIndex::kMatch; }},
  };
  for (const auto& [message, effect] : cases) {
    SCOPED_TRACE(message.Command());
    // The effect must be absent beforehand, or the row would pass without its message doing
    // anything.
    EXPECT_FALSE(effect());
    Receive(message);
    RunUntil(effect);
  }
}

TEST_F(PlainMessages, APurchaseThatCannotBeShownEndsUnreported) {
  // Without its label the bar cannot show the new amount, yet the account must still take the
  // balance of 40.
  Game().mainBar->CoinsText->GetNode().Destroy();
  Run(0.1);
  ClearSent();
  Receive("BuyItemRequest", {true, "", "Chat", 2, 40});
  EXPECT_EQ(*Connection::MyAccount->FindProperty("Coins"), "40");
  // A further message after the failed display gives any pending report the chance to be sent
  // before the check.
  Receive("Hi");
  Run(0.5);
  EXPECT_TRUE(Sent("ExceptionReport").empty());
}

TEST_F(PlainMessages, TheEchoOfAKeepAliveMeasuresTheLatency) {
  ClearSent();
  // The wait for a keep-alive to go out fixes the moment from which the round trip counts.
  RunUntil([&] { return !Sent("Hi").empty(); });
  Run(0.3);
  Receive("Hi");
  // The echo comes 0.3 seconds after the keep-alive, so about 300 milliseconds is the least; the
  // upper limit leaves room for the delay until the message is read.
  EXPECT_THAT(VokGame::LastPing, testing::AllOf(testing::Ge(290), testing::Le(650)));
}

TEST_F(PlainMessages, ALobbyThatCannotBeRejoinedIsLeft) {
  EnterLobby({Connection::MyAccount});
  Receive("ReconnectToLobby", {true});
  // A successful reconnection keeps the lobby, so the change after the second message is due to
  // the refusal alone.
  EXPECT_EQ(Menu().content, MainMenu::kOwnLobby);
  Receive("ReconnectToLobby", {false});
  EXPECT_EQ(Menu().content, MainMenu::kMainScreen);
}

}  // namespace
}  // namespace kib
