/*
 * Plays whole matches against a local host, with two scripted rivals and the real client as Ann,
 * who arrives when the match is already running. The rivals are driven by the harness's frames:
 * each reads its messages, follows its own seat and moves only while its plays flag is on. The
 * fixture brings Ann to the choice between watching and queueing, and each test goes on from
 * there. Switching the rivals on and off keeps a table still while it is compared with the host's.
 */
#include <algorithm>

#include "engine/scene/stage.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/scene_index.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_player.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

// Upper limit for waiting until a round ends or the next one starts, in the game's seconds.
constexpr int kLongestRoundSeconds = 300;

/// A player on another device, who tries every card on each turn and draws when none fits.
class Rival : public OtherPlayer {
 public:
  // The handler holds a pointer to this rival, so the object must stay where it was built for as
  // long as frames run.
  Rival(Harness& game, LocalHosts& hosts, std::string nickname) : OtherPlayer(hosts, std::move(nickname)) {
    game.FrameBegins.Add(*this, [this](float seconds) { Step(seconds); });
  }

  // Taken from Bo's JoinRoom message; Cy needs it to enter the same lobby.
  std::string lobbyUid;
  /// While this is off, the rival's turn runs until its time is up.
  bool plays = false;

 private:
  static constexpr float kThinkingSeconds = 1;

  // Messages are heard on every frame, but the rival acts only once its thinking time is full. At
  // 20 frames a second that is about every twentieth frame.
  void Step(float seconds) {
    // The inbox is emptied before the loop, so whatever arrives while replies are sent lands in a
    // fresh list and waits for the next frame.
    for (const RJMMessage& message : std::exchange(inbox, {})) Hear(message.Command(), message.lines);
    if ((thought_ += seconds) < kThinkingSeconds) return;
    thought_ = 0;
    Send("Hi");
    if (plays && onTurn_) Move();
  }

  void Hear(const std::string& command, const std::vector<std::string>& lines) {
    if (command == "JoinRoom") lobbyUid = lines.at(2);
    if (command == "GameStarted" || command == "BackToGame") Send("ScreenChanged", {"Game"});
    // The seat has to be read before the next line compares its slot with the turn's. FirstTurn
    // brings no seat list to read here and relies on the seat from PreparedAndStarted.
    if (command == "NextTurn") ReadOwnSeat(lines.at(4));
    if (command == "FirstTurn" || command == "NextTurn") onTurn_ = lines.at(2) == std::to_string(seat_.Slot);
    if (command == "PreparedAndStarted") {
      ReadOwnSeat(lines.at(1));
      Send("ScreenChanged", {"GamePlaying"});
    }
  }

  // Finds the rival by its nickname. If the list does not name it, the seat known before stays.
  void ReadOwnSeat(std::string_view seatList) {
    for (const std::string& text : SplitSeatList(seatList)) {
      PlayerSession seat;
      seat.Deserialize(text);
      if (seat.Nickname == name) seat_ = std::move(seat);
    }
  }

  // Tries everything without knowing the rules and leaves it to the host to refuse what does not
  // fit: five cards make five PlaceCard commands, followed by a colour, a draw and a pass.
  // Clearing the flag first limits this to once per turn message.
  void Move() {
    onTurn_ = false;
    for (const CardPtr& card : seat_.Cards) Send("PlaceCard", {card->UID});
    Send("ColorChoose", {"Red"});
    Send("DrawRequest");
    Send("DontWanna");
  }

  PlayerSession seat_;
  bool onTurn_ = false;
  float thought_ = 0;
};

/// Ann finds the running match of Bo and Cy among the stand-in's lobbies.
class Latecomer : public TableTest {
 protected:
  void SetUp() override {
    frameSeconds = 1.0f / 20;
    RegisterAnn(*this);
    Press("OK");
    bo.Send("CreateRoom");
    const PropertyMap rules{{"CardCount", "5"}, {"TurnTime", "60"}, {"WinScore", "500"},
                            {"OneWinner", "1"}, {"Vok", "0"},       {"WildSwitch", "0"}};
    for (const auto& [rule, value] : rules) bo.Send("PropertyChange", {rule, value});
    // Cy's request is built from Bo's lobby id, so the host's answer to CreateRoom has to arrive
    // first.
    Run(1);
    const std::string none = Extensions::ToBase64("0");
    cy.Send("JoinRoom", {Extensions::ToBase64(bo.lobbyUid), none, none});
    bo.Send("StartGame", {false});
    Run(1);

    VokGame::instance->mainMenu->LobbiesClicked();
    RunUntilShown("Bo, Cy");
    Run(1);
    // Leads to a second choice, where each test presses either Watch again or "Join the queue".
    Press("Watch");
    Run(1);
  }

  // Adds one check to every test of this fixture: the client reported no exception.
  void TearDown() override {
    EXPECT_THAT(Sent("ExceptionReport"), testing::IsEmpty());
    TableTest::TearDown();
  }

  void LetRivalsPlay(bool plays) { bo.plays = cy.plays = plays; }

  void AnswerOfferToUncover(std::string_view answer) {
    RunUntilShown("Turn everyone's cards face up?", 30);
    Press(answer);
    Run(1);
  }

  // The rivals stop as soon as the results appear, so that the next round does not run on while a
  // test looks at it.
  void FinishRound() {
    LetRivalsPlay(true);
    RunUntilScene(SceneIndex::kResults, kLongestRoundSeconds);
    LetRivalsPlay(false);
  }

  // Entries without a card are skipped before they are asked whether they are covered.
  static int CoveredCards() {
    return static_cast<int>(std::ranges::count_if(Scene().allCards.Values(),
                                                  [](const Ref<QXCard>& card) { return card && IsCovered(*card); }));
  }

  // The rivals are held until the match is set up, so the hands are counted before either of them
  // has moved. Ann gets slot 2, after Bo and Cy; her own cards lie open, and exactly the two
  // rivals' hands are covered.
  void ExpectSeatInNextRound() {
    RunUntilScene(SceneIndex::kMatch, kLongestRoundSeconds);
    LetRivalsPlay(false);
    RunUntil([] { return GameScene::MatchInitialized; });
    EXPECT_FALSE(GameScene::IsWatching);
    ASSERT_EQ(Connection::MySessionSlot, 2);
    EXPECT_TRUE(Hand(2).IsMine);
    EXPECT_EQ(CoveredCards(), Hand(0).CardCount() + Hand(1).CardCount());

    // From here the rivals must play again, or their turns would only end when the time runs out.
    LetRivalsPlay(true);
    TablePlayer ann(*this);
    ann.PlayRound([] { ExpectTableAsTheHostSays(); });
    EXPECT_THAT(Sent("PlaceCard"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(ann.Heard("PlaceFail"), 0);
  }

  // Stands before the rivals because their constructors use it, and so it is also destroyed after
  // them.
  LocalHosts hosts{*this};
  Rival bo{*this, hosts, "Bo"};
  Rival cy{*this, hosts, "Cy"};
};

// The question about uncovering comes anew in the second round: Yes leaves no card covered, No
// leaves both hands covered. A slot of -1 marks Ann as having no seat.
TEST_F(Latecomer, WatchesTwoRoundsAndLeaves) {
  LetRivalsPlay(true);
  Press("Watch");
  AnswerOfferToUncover("Yes");
  LetRivalsPlay(false);
  Run(2);
  EXPECT_EQ(Connection::MySessionSlot, -1);
  ExpectTableAsTheHostSays();
  EXPECT_EQ(CoveredCards(), 0);
  EXPECT_FALSE(CanPress("VokButton") || CanPress("QuickChatButton"));

  FinishRound();
  AnswerOfferToUncover("No");
  ExpectTableAsTheHostSays();
  EXPECT_EQ(CoveredCards(), Hand(0).CardCount() + Hand(1).CardCount());

  Scene().LeaveClicked();
  Press("Yes");
  RunUntilScene(SceneIndex::kMenu);
  // The connection is tested for null first, as there may be none while the scenes change.
  RunUntil([] { return Connection::instance && Connection::instance->LoggedIn; });
  EXPECT_FALSE(GameScene::IsWatching);
}

// Here the seat is asked for after a round watched to its end, and the queue must carry over into
// the next match.
TEST_F(Latecomer, AsksForASeatAtTheResultsAndPlaysTheNextRound) {
  Press("Watch");
  AnswerOfferToUncover("Yes");
  FinishRound();
  RunUntil([&] { return CanPress("Join in"); });
  Press("Join in");
  Press("Yes");
  RunUntilShown("You are in the queue");
  ExpectSeatInNextRound();
}

// Ann never watches in this one, so the rivals have to finish the running round before she can be
// seated.
TEST_F(Latecomer, QueuesInTheMenuAndPlaysTheNextRound) {
  Press("Join the queue");
  RunUntilShown("You are in the queue");
  LetRivalsPlay(true);
  ExpectSeatInNextRound();
}

// A watcher leaves with a command of its own, and the player's LeaveGame must not go out as well.
TEST_F(Latecomer, LeavesFromTheResultsAsAWatcherAtTheHostsWord) {
  Press("Watch");
  AnswerOfferToUncover("Yes");
  FinishRound();
  Run(1);
  Press("LeaveButton");
  Press("Yes");
  EXPECT_THAT(Sent("LeaveGameWatch"), testing::SizeIs(1));
  EXPECT_THAT(Sent("LeaveGame"), testing::IsEmpty());
  // Sooner than the leave that does not wait for the host.
  RunUntilScene(SceneIndex::kReset, 4);
}

}  // namespace
}  // namespace kib
