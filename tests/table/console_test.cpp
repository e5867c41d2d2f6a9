/*
 * Checks the pause console of a match and the rules editor that opens from it. Open and OpenEditor
 * go through the real key and button and return the live window, and the tests compare its labels,
 * icons and sliders with the seats and the lobby's rules. Rules are changed in place on the lobby
 * before a window opens, and saving is judged by the UpdateGameRules request. The last test lets a
 * local host answer that request instead of stopping there.
 */
#include <algorithm>
#include <utility>

#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "net/connection.hpp"
#include "platform/json.hpp"
#include "services/avatars.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/game_console_props_window.hpp"
#include "table/overlays/game_console_window.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConsoleTest : public ClientTest {
 protected:
  // Escape toggles the console, so this must be called while it is closed. The reference is good
  // until the window closes.
  GameConsoleWindow& Open() {
    PressKey(Key::Escape);
    Run(0.5);
    return Stage::Get("GameConsole").Get<GameConsoleWindow>();
  }

  void Close() {
    PressKey(Key::Escape);
    Run(0.5);
    // A fatal assertion in a helper leaves just the helper; the calling test goes on.
    ASSERT_FALSE(Stage::Find("GameConsole"));
  }

  // Opens the console first, so that one must not be open yet.
  GameConsolePropsWindow& OpenEditor() {
    Press(*Open().ChangeRulesButton);
    Run(0.5);
    return Stage::Get("GameConsoleProps").Get<GameConsolePropsWindow>();
  }

  static PropertyMap& Rules() { return Connection::MyLobby->Properties; }
};

TEST_F(ConsoleTest, WaitsForTheRoundAndThenCountsItsTime) {
  OpenMatchScene(*this);
  GameConsoleWindow& console = Open();
  EXPECT_TRUE(console.Spinner->IsActive());
  EXPECT_TRUE(CanPress("RESUME"));
  EXPECT_FALSE(CanPress("GAME RULES"));

  // The start is two hours back, so the elapsed time has to begin with "2H" whatever the seconds
  // spent in the test.
  const Moment started = Moment::UtcNow().AddHours(-2);
  Receive(TestTable({.rules = {{"RoundTicks", std::to_string(started.Ticks())}}}).PreparedAndStarted());
  RunUntilShown("ANN, THEO, MILA, IVY");
  EXPECT_THAT(console.ElapsedTimeText->Text(), testing::StartsWith("2H"));
}

TEST_F(ConsoleTest, NamesThePlayersAsTheirBarsDo) {
  DealTable(*this);
  const SeatPtr bolt = GameScene::SeatAt(1);
  bolt->Nickname = std::string("Bolt ") + NameTag::kBot;
  bolt->Bar->RefreshName();
  const Label& players = *Open().PlayersDescText;
  // Text carries the markup and must hold the bar's name as the bar writes it; PlainText below
  // drops the tags and leaves "BOLT BOT".
  EXPECT_THAT(players.Text(), testing::HasSubstr(bolt->Bar->NickName->Text()));
  EXPECT_THAT(players.PlainText(), testing::HasSubstr("BOLT BOT"));
}

TEST_F(ConsoleTest, EachAvatarStandsInTheOrderOfTheNames) {
  DealTable(*this);
  const GameConsoleWindow& console = Open();
  std::vector<std::string> names;
  std::vector<Sprite> seated;
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    names.push_back(QXPlayerBar::ShownName(*seat));
    seated.push_back(AvatarSprite(seat->Avatar));
  }
  ASSERT_EQ(console.PlayersDescText->Text(), Join(names, ", "));
  // With a single seat, any order would pass.
  ASSERT_GT(seated.size(), 2);
  // Each avatar was put first, so the last seat's leads the row, which runs from the right.
  std::vector<std::pair<float, Sprite>> shown;
  for (const Node* avatar : console.AvatarsTransform->Children()) {
    shown.emplace_back(avatar->CanvasPosition().x, avatar->Get<Picture>().GetSprite());
  }
  ASSERT_EQ(shown.size(), seated.size());
  // The children run against the seating order, so the first of them belongs to the last seat.
  EXPECT_EQ(shown.front().second, seated.back());
  // Sorted by x alone, through the projection, which also means a Sprite needs no ordering.
  std::ranges::sort(shown, {}, &std::pair<float, Sprite>::first);
  std::vector<Sprite> leftToRight;
  for (const auto& [x, sprite] : shown) leftToRight.push_back(sprite);
  EXPECT_EQ(leftToRight, seated);
}

TEST_F(ConsoleTest, WordsTheRoundTime) {
  DealTable(*this);
  // 60 takes the singular, 90 splits into 1 minute and 30 seconds, 900 counts as no limit, and a
  // value that is no number leaves the text empty.
  const std::pair<const char*, const char*> cases[] = {
      {"900", "NO LIMIT"}, {"60", "1 MINUTE"}, {"120", "2 MINUTES"}, {"90", "1 M 30 S"}, {"soon", ""}};
  for (const auto& [seconds, text] : cases) {
    Rules().Set("RoundTime", seconds);
    EXPECT_EQ(Open().StatsValues[1]->PlainText(), text);
    // The next round changes the rule and opens a new console, and Open relies on none being
    // there.
    Close();
  }
}

TEST_F(ConsoleTest, ShowsThePlainGameOnlyWithoutAModeAndSurvivesMissingRules) {
  DealTable(*this, {.rules = {{"IsMM", "1"}}});
  Open();
  EXPECT_TRUE(CanPress("Mode7"));
  EXPECT_FALSE(CanPress("Mode8"));
  Close();

  // With no rules at all, not even a mode, the plain game's icon appears and can still explain
  // itself.
  Rules().Clear();
  Open();
  Press("Mode8");
  RunUntilShown("CLASSIC MATCH");
}

TEST_F(ConsoleTest, GivesWayToTheTypedChat) {
  DealTable(*this);
  Open();
  PressKey(Key{'T'});
  Run(0.5);
  EXPECT_FALSE(Stage::Find("GameConsole"));
  EXPECT_TRUE(GameScene::instance->CustomChat->isOpen);
}

TEST_F(ConsoleTest, TheMasterSavesEveryRule) {
  DealTable(*this);
  // The lobby now lacks this rule. Flip is pressed below as well, yet the expected rules do not
  // gain it: the editor does not add a rule that was missing.
  Rules().Remove("Flip");
  PropertyMap expected = Rules();
  expected.Set("CanWatch", "0");
  expected.Set("BombMode", "1");
  expected.Set("WinScore", "250");

  OpenEditor().PropSliders[3]->slider->SetValue(250);
  for (const char* control : {"CanWatch", "BombMode", "Flip", "SAVE"}) Press(control);
  // The request carries the whole dictionary, untouched rules included, not just the three that
  // changed.
  EXPECT_THAT(Sent("UpdateGameRules"), ElementsAre(Lines{Json::WriteDictionary({expected.begin(), expected.end()})}));
  RunUntilShown("MODES CHANGED");
  // The lobby's own copy is not touched by saving; BombMode is still off here.
  EXPECT_EQ(Rules().At("BombMode"), "0");
}

TEST_F(ConsoleTest, AModeSwitchedBackIsNoChange) {
  DealTable(*this);
  OpenEditor();
  // TeamPlay goes on and off again. Saving still sends the rules and closes the editor, but it
  // announces no change of modes.
  for (const char* control : {"TeamPlay", "TeamPlay", "SAVE"}) Press(control);
  Run(0.5);
  EXPECT_EQ(Sent("UpdateGameRules").size(), 1u);
  EXPECT_FALSE(Shows("MODES CHANGED"));
  EXPECT_FALSE(Stage::Find("GameConsoleProps"));
}

TEST_F(ConsoleTest, OthersOnlyLookAtTheRules) {
  DealTable(*this);
  Connection::MyLobby->MasterPlayerID = "somebody else";
  GameConsolePropsWindow& editor = OpenEditor();
  EXPECT_TRUE(Shows("SHOW ALL RULES"));
  Press("BombMode");
  Press("SAVE");
  RunUntilShown("ONLY THE LOBBY'S MASTER");
  // The press on BombMode left no mode switched on, and the refused save keeps the window open, so
  // the reference is still good.
  EXPECT_EQ(editor.GetGameModesString(), "000000");
  EXPECT_FALSE(editor.isClosing);
  EXPECT_THAT(Sent("UpdateGameRules"), IsEmpty());
}

TEST_F(ConsoleTest, TheHostTakesTheMastersRulesForTheNextRound) {
  LocalHosts hosts(*this);
  PlayAgainstABot(*this);
  Run(1);

  OpenEditor().PropSliders[3]->slider->SetValue(250);
  for (const char* control : {"BombMode", "SAVE"}) Press(control);
  ASSERT_EQ(Sent("UpdateGameRules").size(), 1u);
  // The host flags the change first, while BombMode keeps its old value for the running round.
  RunUntil([] { return Rules().GetOr("RulesChanging") == "1"; });
  EXPECT_EQ(Rules().GetOr("BombMode"), "0");
  // Saving may have left the console open or not. Were it open, the Escape in Open would close it
  // instead.
  if (Stage::Find("GameConsole")) Close();
  GameConsoleWindow& console = Open();
  Run(1);
  EXPECT_TRUE(console.RulesChangingIcon->IsActive());
}

}  // namespace
}  // namespace kib
