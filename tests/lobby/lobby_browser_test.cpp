/*
 * Tests the list of open lobbies with records that the tests supply themselves. `BrowseLobbies`
 * opens the screen with a list, `ReportLobbyList` delivers a further one, and `Sent` tells what
 * the client asked for. `Listed` reads the rows by their place on the screen, so one comparison
 * covers sorting, filtering and the spacing of the rows.
 */
#include <algorithm>

#include "base/base64.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "lobby/lobbies_content.hpp"
#include "lobby/lobby_order.hpp"
#include "lobby/lobby_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyBrowserTest : public ClientTest {
 protected:
  void SetUp() override { StartAtMenu(*this); }

  static MainMenu& Menu() { return *VokGame::instance->mainMenu; }
  static std::vector<LobbyRow*> Rows() { return Menu().lobbiesContent->Get<LobbiesContent>().Rows(); }

  /// The lobbies in sight from the top, which must follow each other without a gap.
  static Lines Listed() {
    std::vector<LobbyRow*> rows = Rows();
    // A row placed above 0 counts as out of sight, as the rows that a search leaves out do.
    std::erase_if(rows, [](const LobbyRow* row) { return row->anchoredPosition > 0; });
    std::ranges::sort(rows, std::greater(), &LobbyRow::anchoredPosition);
    Lines uids;
    for (const LobbyRow* row : rows) {
      // Positions fall towards the bottom: the first row is expected at -199.3, the second at
      // -319.3 and the third at -439.3. A hidden row that still took up space would show here as a
      // gap.
      EXPECT_NEAR(row->anchoredPosition, -199.3 - 120.0 * uids.size(), 0.01);
      uids.push_back(row->MyStamp->UID);
    }
    return uids;
  }

  // Drags down from 200 to -450, which makes the screen ask for the list again.
  void Pull() {
    MoveTo(Vec2{0, 200});
    Hold();
    MoveTo(Vec2{0, 150});
    MoveTo(Vec2{0, -450});
    Release();
  }

  const Lines lobbies{
      CompactLobby("running-locked", {"Nora"}, "1,Playing,,1,50"),
      CompactLobby("running", {"Mila", "Theo"}, "0,Playing,,1,50"),
      CompactLobby("locked", {"Zoe"}, "1,InLobby,,1,10"),
      CompactLobby("open", {"Theodora"}, "0,Ended,,0,60"),
      CompactLobby("friendly", {"Kai"}, "0,InLobby,,1,5"),
  };
};

TEST_F(LobbyBrowserTest, BrokenRecordsAreSkippedAndShortOnesTakeDefaults) {
  // Six fields are the least that a record needs. A record with five, one without players and one
  // that is not base64 give no row, while an unreadable last field does not cost the lobby its
  // row.
  BrowseLobbies(*this, {
                           CompactLobby("six-fields", {"Ann"}, "0,InLobby,[D2M][Flip]"),
                           CompactLobby("five-fields", {"Ann"}, "0,InLobby"),
                           CompactLobby("no-players", {}, "0,InLobby,,0,1"),
                           "not base64",
                           CompactLobby("bad-level", {"Ann"}, "0,InLobby,[Flip][Tour],1,high"),
                       });
  // The broken records are expected to cause errors, so these are taken away here.
  TakeErrors();
  // The caption counts the five records received, though just two of them become rows.
  EXPECT_TRUE(Shows("5 open lobbies"));
  // Must hold before the two rows are read by index below.
  ASSERT_THAT(Listed(), ElementsAre("six-fields", "bad-level"));
  const LobbyRow& plain = *Rows()[0];
  EXPECT_TRUE(plain.Tag_Kib->IsActive() && plain.Tag_Draw2Match->IsActive());
  EXPECT_FALSE(plain.Tag_Tour->IsActive() || plain.MiniCaption->IsActive());
  const LobbyRow& tournament = *Rows()[1];
  EXPECT_TRUE(tournament.Tag_Tour->IsActive() && tournament.MiniCaption->IsActive());
  EXPECT_FALSE(tournament.Tag_Kib->IsActive());

  Press("Draw2Match");
  RunUntilShown("Draw until a card fits");
}

TEST_F(LobbyBrowserTest, ARowCopesWithALobbyWithoutPlayersOrRules) {
  // Opens the screen with an empty list, so that the row made by hand is the only one to press.
  BrowseLobbies(*this, {});
  auto& row = Menu().lobbyItem.Instantiate<LobbyRow>(*Menu().lobbiesContentRect);
  row.Make(std::make_shared<LobbyGameStamp>(), LobbyOrder::kFirstRowY);
  Run(1);
  EXPECT_THAT(row.PlayerNames->Text(), testing::HasSubstr("???"));
  // `mode.tag` is a pointer to a member, so the table of modes leads to the tag of this row.
  for (const LobbyRow::Mode& mode : LobbyRow::kModes) EXPECT_FALSE((row.*mode.tag)->IsActive()) << mode.property;
  Press("Join");
  EXPECT_EQ(Sent("JoinRoom").size(), 1u);
}

TEST_F(LobbyBrowserTest, AnUnknownModeIsExplainedInTheGamesOwnWordsInAnyLanguage) {
  BrowseLobbies(*this, {});
  SpeakAnotherLanguage();
  // No mode has the index -1.
  LobbyRow::GameModeIconClicked(-1);
  RunUntilShown("Unknown GameMode");
  EXPECT_TRUE(Shows("Couldn't find any info about this game mode"));
}

TEST_F(LobbyBrowserTest, ASortOutlastsASearchWhichSeesOnlyNames) {
  BrowseLobbies(*this, lobbies);
  // The last field decides: 60, 50, 50, 10 and 5. The two with 50 keep the order in which they
  // came.
  EXPECT_THAT(Listed(), ElementsAre("open", "running-locked", "running", "locked", "friendly"));
  Press("Sort");
  Press("Open lobbies first");
  Run(1);
  // The state outranks the number here: "friendly" with 5 comes before "open" with 60, and the
  // running lobbies come last.
  const Lines byState{"friendly", "open", "locked", "running", "running-locked"};
  EXPECT_EQ(Listed(), byState);
  EXPECT_EQ(LobbyOrder::Stored(), LobbyOrder::kByState);

  Press("Search");
  // Found in Theodora and Nora whatever the case of the letters, and still in the chosen order.
  Type("OR");
  EXPECT_THAT(Listed(), ElementsAre("open", "running-locked"));
  // Escape ends the search alone; the browser and its sorting stay.
  PressKey(Key::Escape);
  Run(1);
  EXPECT_EQ(Listed(), byState);
  EXPECT_FALSE(Menu().SearchContent->IsActive());
  EXPECT_EQ(Menu().content, MainMenu::kLobbyBrowser);
}

TEST_F(LobbyBrowserTest, OneEscapeClosesTheSortMenuAndLeavesTheScreenOpen) {
  BrowseLobbies(*this, lobbies);
  Press("Sort");
  Run(0.5);
  PressKey(Key::Escape);
  // Long enough for the screen to close as well, if the one key had reached both.
  Run(1.5);
  EXPECT_FALSE(Stage::Find<QXDropDown>());
  EXPECT_EQ(Menu().content, MainMenu::kLobbyBrowser);
  PressKey(Key::Escape);
  Run(1);
  EXPECT_NE(Menu().content, MainMenu::kLobbyBrowser);
}

TEST_F(LobbyBrowserTest, OneFillRunsAtATimeAndEndsWithTheScreen) {
  BrowseLobbies(*this, lobbies);
  Pull();
  Run(1);
  Pull();
  // One request from opening the screen and one from each pull.
  EXPECT_EQ(Sent("GetRoomListMini").size(), 3u);
  ReportLobbyList(*this, lobbies);
  // The second list arrives while the first may still be filling in; the rows must number five,
  // not ten.
  ReportLobbyList(*this, lobbies);
  Run(2);
  EXPECT_EQ(Listed().size(), lobbies.size());

  Pull();
  PressKey(Key::Escape);
  // Outlasts the time after which an unanswered request is reported, as the screen that asked is
  // closed by then.
  Run(11);
  EXPECT_FALSE(Shows("did not arrive"));
}

TEST_F(LobbyBrowserTest, RowsThatComeDuringASearchAreFilteredToo) {
  BrowseLobbies(*this, {});
  EXPECT_TRUE(Shows("No open lobbies"));
  Menu().RefreshRoomRequest();
  ReportLobbyList(*this, lobbies);
  // Opened without running the client after the list came, so the rows appear while the search is
  // already on.
  Menu().ToggleSearchContent(true);
  Type("theo");
  Run(1);
  EXPECT_THAT(Listed(), ElementsAre("open", "running"));
}

TEST_F(LobbyBrowserTest, AnUnansweredRequestTimesOut) {
  Menu().LobbiesClicked();
  RunUntilShown("did not arrive", 11);
  Press("DISCORD.");
  Press("Close");
  // The list itself still says so after the message is closed.
  EXPECT_TRUE(Shows("No answer"));
  EXPECT_FALSE(Menu().SearchButton->IsActive());
}

TEST_F(LobbyBrowserTest, RowsJoinWatchAndQueue) {
  // One open and one running lobby, so "Join" and "Watch" each belong to a single row.
  BrowseLobbies(*this, {lobbies[1], lobbies[3]});
  const std::string none = ToBase64("0");
  Press("Join");
  EXPECT_THAT(Sent("JoinRoom"), ElementsAre(Lines{ToBase64("open"), none, none}));
  // No answer to the request is supplied, so the wait for it has to run out.
  RunUntilShown("The lobby 'open' did not answer", 6);
  Press("Got it");

  Press("Watch");
  Press("Join the queue");
  EXPECT_THAT(Sent("JoinQueue"), ElementsAre(Lines{ToBase64("running"), none, none}));
  EXPECT_TRUE(VokGame::OngoingQueueData);
  // Joining the queue takes the place of watching, so no request to watch may go out.
  EXPECT_THAT(Sent("WatchRequest"), IsEmpty());

  Run(1);
  Press("Watch");
  Run(1);
  // The first press on the row opens the choice and this one takes it, hence a single request.
  Press("Watch");
  EXPECT_THAT(Sent("WatchRequest"), ElementsAre(Lines{"running"}));
}

TEST_F(LobbyBrowserTest, OnlyNamesThatDoNotFitScrollUnderThePointer) {
  BrowseLobbies(*this, {CompactLobby("crowd", Lines(8, "Bartholomew"), "0,InLobby,,0,99"), lobbies[3]});
  for (const LobbyRow* row : Rows()) {
    MoveTo(row->GetNode());
    Run(1);
    // Both sides are truth values: the crowd of eight long names must have moved left, and the
    // single name must not.
    EXPECT_EQ(row->PlayerNamesTransform->AnchoredPosition().x < 0, row->MyStamp->UID == "crowd");
  }
}

}  // namespace
}  // namespace kib
