/*
 * Exercises friend statuses, the friend list, the player search, friend requests and lobby
 * invitations against a client whose server is played by the test. Presences go into
 * QXFriendList::friends directly, while other server messages arrive through Receive; Sent then
 * shows what the client wrote in reply, gathered over the whole test. Pressing a caption works on
 * what is on the stage at that moment, so tests run time forward before they press or look. The
 * friend table, the request popup and VokGame::DirectJoin are static state that the windows share.
 */
#include <map>

#include "base/base64.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "social/friend_row.hpp"
#include "social/friend_status.hpp"
#include "social/gotafriend_message.hpp"
#include "social/invite_toast.hpp"
#include "social/qx_find_friend.hpp"
#include "social/qx_friend_list.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

// A non-empty state is what puts the friend in a game: Online("Bo") gets GameUID "0", while
// Online("Cy", "Game", "Playing") gets "12", the number later expected in the join and watch
// messages. The Id is derived from the name, so "Bo" is "id-Bo".
AccountPresence Online(const std::string& name, const std::string& screen = "Menu", const std::string& state = {}) {
  AccountPresence presence;
  presence.Id = "id-" + name;
  presence.Name = name;
  presence.Online = true;
  presence.Screen = screen;
  presence.GameUID = state.empty() ? "0" : "12";
  presence.GameState = state;
  return presence;
}

// The last visit is counted back from the server clock, not from a fixed day, so a text such as
// "ONLINE 2D AGO" holds whenever the test runs.
AccountPresence Offline(const std::string& name, int days) {
  AccountPresence presence = Online(name, "Void");
  presence.Online = false;
  presence.ConTime = Props::ServerClock().AddDays(-days);
  return presence;
}

class Friends : public ClientTest {
 protected:
  // Fills the table before the window opens, then gives it half a second to build its rows.
  void OpenList(const std::vector<AccountPresence>& presences) {
    for (const AccountPresence& presence : presences) QXFriendList::UpdateFriendData(presence);
    Connection::ShowFriendList();
    Run(0.5);
  }

  // The first half second lets an earlier window finish its change before the row is pressed; the
  // second lets the menu appear.
  void OpenRowMenu(std::string_view name) {
    Run(0.5);
    Press(name);
    Run(0.5);
  }

  // Returns the captions as displayed, which are in capitals, so tests compare with "BO" and not
  // "Bo".
  static Lines RowNames() {
    Lines names;
    for (const FriendRow* row : Stage::FindAll<FriendRow>()) names.push_back(row->NameText->Text());
    return names;
  }

  // Uses the id as the name too, so one string identifies the request on screen and in the answer
  // sent back.
  void Request(const std::string& id, const std::string& country = "Unknown") {
    Receive("FriendRequestReceived", {id, id, country, 3, 12500});
  }
};

TEST_F(Friends, StatusTellsWhereAFriendIs) {
  SignIn(*this);
  // The game state outweighs the mere presence of a game: "Ended" leaves the friend available
  // although GameUID is "12", whereas "Playing" and "ReserveSlots" make them busy.
  const std::tuple<AccountPresence, std::string, FriendStatus::Mark> cases[] = {
      {Online("a"), "IN THE MENU", FriendStatus::kAvailable},
      {Online("a", "Tournament"), "Tournament", FriendStatus::kAvailable},
      {Online("a", "Watching", "Playing"), "WATCHING A MATCH", FriendStatus::kBusy},
      {Online("a", "Game", "ReserveSlots"), "IN A GAME - PLAYING", FriendStatus::kBusy},
      {Online("a", "WinScreen", "Ended"), "IN A GAME - AT THE RESULTS", FriendStatus::kAvailable},
      {Offline("a", 2), "ONLINE 2D AGO", FriendStatus::kOffline},
      {Offline("a", 100), "ONLINE A LONG TIME AGO", FriendStatus::kOffline},
  };
  for (const auto& [presence, text, mark] : cases) {
    // A friend and a search hit must read the same, so each of the seven presences is checked
    // through both builders.
    for (const FriendStatus& status : {FriendStatus::OfFriend(presence), FriendStatus::OfFound(presence)}) {
      EXPECT_EQ(status.text, text);
      EXPECT_EQ(status.mark, mark) << text;
    }
  }
}

TEST_F(Friends, TheTableKeepsWhatWasShownUntilTheAccountChanges) {
  StartAtMenu(*this);
  QXFriendList::UpdateFriendData(Online("Bo"));
  // LastShownState is not part of what the server reports. It is written by hand here to prove
  // that a newer presence with the same Id updates the entry without wiping it.
  QXFriendList::friends.At("id-Bo").LastShownState = "shown";
  QXFriendList::UpdateFriendData(Offline("Bo", 1));
  // A further login reply for the same account must leave the table alone; only a change of owner,
  // as below, empties it.
  Receive(LoginReply());
  EXPECT_FALSE(QXFriendList::friends.At("id-Bo").Online);
  EXPECT_EQ(QXFriendList::friends.At("id-Bo").LastShownState, "shown");

  QXFriendList::BelongTo("someone-else");
  EXPECT_THAT(QXFriendList::friends, IsEmpty());
}

TEST_F(Friends, TheListPutsOnlineFriendsFirstAndCountsDeletions) {
  StartAtMenu(*this);
  // The presences go in with the online friend last, so the expected order cannot come from
  // insertion. Gone, away 30 days, stands before Recent, away one day, so the offline part is not
  // sorted by latest visit either.
  OpenList({Offline("Recent", 1), Offline("Gone", 30), Online("Bo")});
  EXPECT_THAT(RowNames(), ElementsAre("BO", "GONE", "RECENT"));
  EXPECT_FALSE(CanPress("FastInvite"));

  // Each deletion is awaited through its caption before the next press, since the rows change in
  // between. The singular form at one friend is checked on the way.
  for (const char* caption : {"2 friends", "1 friend", "No friends yet"}) {
    Press("Delete");
    RunUntilShown(caption, 1);
  }
  EXPECT_EQ(Sent("DeleteFriend").size(), 3u);
  EXPECT_THAT(QXFriendList::friends, IsEmpty());
  PressKey(Key::Escape);
  RunUntil([] { return !Stage::Find<QXFriendList>(); }, 1);
}

TEST_F(Friends, TheRowMenuJoinsWatchesAndAsksForThePassword) {
  StartAtMenu(*this);
  AccountPresence locked = Online("Di", "Lobby", "InLobby");
  locked.GamePassworded = true;
  OpenList({Online("Bo", "WinScreen", "Ended"), Online("Cy", "Game", "Playing"), locked});

  OpenRowMenu("BO");
  Press("JOIN BO");
  // JoinRoom carries its fields in Base64, whereas WatchRequest below sends the same game number
  // as plain text.
  EXPECT_THAT(Sent("JoinRoom"), ElementsAre(Lines{ToBase64("12"), ToBase64("0"), ToBase64("0")}));
  // Nothing answers the join request, so the client gives up by itself. Its message has to be
  // dismissed before the next row can be used.
  RunUntilShown("No answer");
  Press("GOT IT");

  OpenRowMenu("CY");
  Press("WATCH CY");
  EXPECT_THAT(Sent("WatchRequest"), ElementsAre(Lines{"12"}));
  // WatchRequest gets no answer either, so the loading state is ended by hand before the next row
  // is opened.
  Connection::HideLoading();

  OpenRowMenu("DI");
  Press("JOIN WITH A PASSWORD");
  EXPECT_TRUE(VokGame::instance->PasswordInputWindow->IsActive());
  // The window asks only for the password; the game it belongs to is remembered in aboutJoinID.
  EXPECT_EQ(Connection::instance->aboutJoinID, "12");
}

TEST_F(Friends, AtAClosedTableThereIsNoPasswordAndNoInvitation) {
  // With AnyTime at "0" the table admits nobody after the start. The friend's locked game would
  // otherwise offer a password entry, and INVITE would send a message instead of explaining the
  // refusal.
  DealTable(*this, {.rules = {{"AnyTime", "0"}}});
  AccountPresence locked = Online("Di", "Lobby", "InLobby");
  locked.GamePassworded = true;
  OpenList({locked});
  OpenRowMenu("DI");
  EXPECT_FALSE(Shows("password"));
  Press("INVITE");
  RunUntilShown("takes no new players", 1);
  EXPECT_THAT(Sent("InviteFriend"), IsEmpty());
}

TEST_F(Friends, InvitationsAreConfirmedOrExplained) {
  StartAtMenu(*this);
  // Being in one's own lobby is what makes FastInvite available; it could not be pressed in the
  // plain menu. Setting the content directly avoids creating a lobby.
  VokGame::instance->mainMenu->content = MainMenu::kOwnLobby;
  OpenList({Online("Bo")});
  Press("FastInvite");
  EXPECT_THAT(Sent("InviteFriend"), ElementsAre(Lines{"id-Bo"}));

  // The reply has the same command name as the request. Its first field tells whether the
  // invitation went out, and the second gives the reason that is turned into a sentence.
  Receive("InviteFriend", {false, "Offline"});
  RunUntilShown("was not sent. Your friend is offline", 1);
  Press("GOT IT");
  Receive("InviteFriend", {true, "", "id-Bo", "Bo"});
  OpenRowMenu("BO");
  Press("ALREADY INVITED");
  // The single message is the one from FastInvite; pressing the row's entry after a confirmed
  // invitation sends nothing more.
  EXPECT_EQ(Sent("InviteFriend").size(), 1u);
}

TEST_F(Friends, TheSearchOpensASingleHitAndListsSeveral) {
  SignIn(*this);
  Connection::ShowFriendSearch();
  auto& window = *Stage::Find<QXFindFriend>();
  // Reads the command name off the reply first, because SearchResultsReceived expects to start at
  // the number of hits.
  const auto answer = [&](std::initializer_list<RJMMessage::Line> lines) {
    RJMMessage reply = RJMMessage::Create("FindFriend", lines);
    reply.GetAnotherString();
    window.SearchResultsReceived(reply);
    Run(0.5);
  };
  // Enter after "b" alone sends nothing, as one letter is too short, and the text stays in the
  // field. The second round adds "o", so the only request is for "bo".
  for (const char* letter : {"b", "o"}) {
    Press("SearchFor");
    Type(letter);
    PressKey(Key::Enter);
  }
  EXPECT_EQ(window.MyFriendCodeText->Text(), "1 0 0 1 ");
  EXPECT_THAT(Sent("FindFriend"), ElementsAre(Lines{"bo"}));

  answer({0});
  EXPECT_TRUE(Shows("No player matches \"bo\""));
  Press("GOT IT");
  // Two hits are announced but the first has too few fields and is dropped. The one that remains
  // counts as a single hit and opens the profile without listing a row.
  answer({2, ToBase64("too,few,fields"), Online("Bo").Serialize()});
  EXPECT_THAT(Sent("ShowSimpleProfile"), ElementsAre(Lines{"id-Bo"}));
  EXPECT_THAT(RowNames(), IsEmpty());

  // The announced number is far above the two records present, so reading has to stop at the end
  // of the message and not trust the count.
  answer({1'000'000, Online("Bo").Serialize(), Online("Bob").Serialize()});
  EXPECT_THAT(RowNames(), ElementsAre("BO", "BOB"));
  PressKey(Key::Backspace);
  EXPECT_TRUE(window.SearchContent->IsActive());
  EXPECT_EQ(window.SearchForField->Text(), "");
}

TEST_F(Friends, RequestsQueueAndAClosingPopupTakesNoAnswer) {
  StartAtMenu(*this);
  // The country becomes part of the flag's address, so letters outside ASCII, spaces and the
  // ampersand must be percent-encoded: "ô" turns into the two UTF-8 bytes %C3%B4.
  Request("bo", "Côte & Co");
  Request("cy");
  // A repeated id is not queued again: three requests arrive, yet the button counts two.
  Request("bo");
  RunUntilShown("Ignore all (2)", 1);
  EXPECT_EQ(platform.fakeWeb.CountRequests("flag.php?ID=C%C3%B4te%20%26%20Co"), 1);
  auto& popup = *GotafriendMessage::instance;
  EXPECT_NEAR(popup.ProgressFill->Size().x, 121.33, 0.01);

  // Escape refuses "bo" with "0" and brings up "cy". With one request left there is nothing to
  // ignore in bulk, so that button disappears.
  PressKey(Key::Escape);
  EXPECT_FALSE(Shows("Ignore all"));
  Press("ADD FRIEND");
  // The popup still exists while it closes, but "cy" has already been answered with "1", so this
  // late refusal must send nothing.
  popup.NoClicked();
  EXPECT_THAT(Sent("AcceptFriendRequest"), ElementsAre(Lines{"bo", "0"}, Lines{"cy", "1"}));
  RunUntil([] { return !Stage::Find<GotafriendMessage>(); }, 2);
}

TEST_F(Friends, IgnoredRequestsStayUnansweredForTheRun) {
  SignIn(*this);
  Request("bo");
  Request("cy");
  Press("IgnoreAll");
  // An id ignored earlier does not bring the popup back, and ignoring sends neither a yes nor a
  // no.
  Request("cy");
  EXPECT_FALSE(GotafriendMessage::instance);
  EXPECT_THAT(Sent("AcceptFriendRequest"), IsEmpty());
}

TEST_F(Friends, ToastsStackExpireAndOfferBlockingFromTheThird) {
  StartAtMenu(*this);
  Receive("GotInvited", {"ONE", "Bo"});
  Run(1);
  Press("Decline");
  Run(1);
  EXPECT_FALSE(Shows("block"));

  for (const char* code : {"TWO", "THREE", "FOUR"}) Receive("GotInvited", {code, "Cy"});
  Run(1.5);
  EXPECT_TRUE(Shows("CY'S LOBBY."));
  // Places start at -50 and go down by 170, so the third toast stands at -50 - 2 * 170 = -390.
  EXPECT_NEAR(Stage::FindAll<InviteToast>().at(2)->GetNode().AnchoredPosition().y, -390, 1);
  Press("Accept");
  EXPECT_THAT(Sent("JoinDirectly"), ElementsAre(Lines{"FOUR"}));
  // Unlike the first refusal, this one is followed by a question about blocking invitations, which
  // YES confirms.
  Press("Decline");
  Press("YES");
  EXPECT_EQ(Sent("BlockInvitations").size(), 1u);
  RunUntil([] { return !Stage::Find<InviteToast>(); }, 10);
}

TEST_F(Friends, AToastTakesTheFirstPlaceThatNoOtherHolds) {
  StartAtMenu(*this);
  Receive("GotInvited", {"ONE", "Bo"});
  Run(5);
  Receive("GotInvited", {"TWO", "Cy"});
  // The first has gone while the second still shows below it.
  Run(6);
  // The toasts hold -50, -220 and -390. ONE has freed the first place and TWO keeps the second, so
  // THREE goes to -50 and FOUR has to skip to -390.
  Receive("GotInvited", {"THREE", "Di"});
  Receive("GotInvited", {"FOUR", "Ed"});
  Run(1.5);
  // Keyed by code, so the expected pairs follow alphabetical order, not the order of arrival.
  std::map<std::string, float> heights;
  for (const InviteToast* toast : Stage::FindAll<InviteToast>()) {
    heights[toast->DirectCode] = toast->GetNode().AnchoredPosition().y;
  }
  EXPECT_THAT(heights, ElementsAre(Pair("FOUR", FloatNear(-390, 1)), Pair("THREE", FloatNear(-50, 1)),
                                   Pair("TWO", FloatNear(-220, 1))));
}

TEST_F(Friends, AcceptingInTheShopKeepsTheCodeAndReturnsToTheMenu) {
  StartAtMenu(*this);
  Courtains::ChangeScene(SceneIndex::kShop);
  RunUntil([] { return VokGame::LoadedLevel() == SceneIndex::kShop; });
  Run(2);
  Receive("GotInvited", {"CODE", "Bo"});
  Run(1);
  Press("Accept");
  EXPECT_EQ(VokGame::DirectJoin, "CODE");
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);

  RunUntil([] { return VokGame::LoadedLevel() == SceneIndex::kReset; });
  // By now a code is already on its way through the reset scene. Accepting another toast there
  // must not replace it.
  InviteToast::Show("LATE", "Cy");
  Stage::Find<InviteToast>()->AcceptClicked();
  EXPECT_EQ(VokGame::DirectJoin, "CODE");
  RunUntil([] { return VokGame::LoadedLevel() == SceneIndex::kMenu; });
}

TEST_F(Friends, AcceptingAtTheTableAsksAndKeepsTheCode) {
  DealTable(*this);
  Receive("GotInvited", {"CODE", "Bo"});
  Run(1);
  // Leaving a running game needs a confirmation, so Accept only asks; the code and the forced
  // login are set once JOIN is pressed.
  Press("Accept");
  Run(1);
  EXPECT_EQ(VokGame::DirectJoin, "");
  Press("JOIN");
  EXPECT_EQ(VokGame::DirectJoin, "CODE");
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
}

}  // namespace
}  // namespace kib
