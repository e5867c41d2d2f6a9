/*
 * Plays matches on a ScriptedTable: a test speaks as a client through Say, lets time run with Wait
 * or PlayUntil, and then reads what the peers received, what the hands hold and who won. Deals
 * follow from a seed, so a test that needs certain cards goes through OpenWhere, which tries seeds
 * until the opening suits. From there the order of the calls is the scenario, since a message is
 * judged against the turn, the seats and the screens that earlier calls brought about. The last
 * test has no scenario and sends random commands at random moments.
 */
#include <gtest/gtest.h>

#include "base/random.hpp"
#include "base/text.hpp"
#include "model/lobby_rules.hpp"
#include "model/value_packs.hpp"
#include "scripted_table.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {
namespace {

using Lines = std::vector<std::string>;

/// Two people at the first turn of a deal that suits the test.
template <class Suits>
std::unique_ptr<ScriptedTable> OpenWhere(const PropertyMap& rules, Suits suits) {
  // Seeds are tried from 0 upwards and the first table that suits is kept. A condition that none
  // of the 500 deals meets ends in the throw below, so the test fails and does not hang.
  for (int seed = 0; seed < 500; ++seed) {
    auto table = std::make_unique<ScriptedTable>(2, 0, rules, MatchKind::Lobby, seed);
    table->Open();
    // Callers send moves without asking whose turn it is, so a deal that p1 begins is dropped even
    // if its cards suit. The condition may return a pointer, as FirstFitting and FindType do,
    // because && reads it as yes or no.
    if (table->OnTurn() == "p0" && suits(*table->match->Round())) return table;
  }
  throw std::runtime_error("No deal suits");
}

// The result points into the hand that was searched, so callers take the UID from it at once,
// before a move changes that hand. It is null when no card there has the type.
const Card* FindType(const Game& game, int slot, QXCardType type) {
  const Cards& hand = game.Hand(slot);
  const auto found = std::ranges::find(hand, type, [](const Card& card) { return FaceOf(card, 0).Type; });
  return found == hand.end() ? nullptr : &*found;
}

// Unpacks one seat from the serialized list that a NextTurn message carries. The checked at()
// turns a list that is too short into an exception instead of a seat with default values.
PlayerSession SeatIn(const std::string& seatList, int slot) {
  PlayerSession seat;
  seat.Deserialize(SplitSeatList(seatList).at(slot));
  return seat;
}

// The four matches share the work: their messages are gathered in one set and compared with the
// list only after the loop, so an effect has to turn up in at least one of them, not in each.
TEST(MatchProtocol, WholeMatchesTellEveryEffectAndPayTheWinner) {
  std::set<std::string> told;
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    PropertyMap rules{{"WinScore", "50"}, {"CardCount", "5"}, {"CardPile_Specials", "2"}, {"RoundTime", "840"}};
    for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::SpecialCard)) rules.Set(rule.Key, "1");
    // Seed 1 has neither these modes nor Flip, seed 2 has Flip with teams, seed 3 has the modes
    // alone and seed 4 has the modes with Flip.
    for (const char* mode : {"7n0", "BombMode", "NumberShuffle", "FastPick"}) rules.Set(mode, seed > 2 ? "1" : "0");
    rules.Set("Flip", seed % 2 == 0 ? "1" : "0");
    rules.Set("TeamPlay", seed == 2 ? "1" : "0");

    ScriptedTable table(2, 2, rules, seed == 1 ? MatchKind::Quick : MatchKind::Lobby, seed);
    table.Open(true);
    table.PlayUntil("p0", seed == 1 ? "BackToLobbyMM" : "BackToLobby");

    // An assertion that stops the test, because the loop below dereferences winners.
    ASSERT_TRUE(table.winners && !table.winners->empty());
    for (const auto& [id, peer] : table.peers) {
      // For a winner the count is 1, which asks for 2 coins and no loss; for anybody else it is 0,
      // which asks for no coins and one loss. An id listed twice would ask for 4 coins and -1
      // losses and so be noticed.
      const auto wins = std::ranges::count(*table.winners, id);
      EXPECT_EQ(table.earned[id].coins, 2 * wins);
      EXPECT_EQ(table.earned[id].losses, 1 - wins);
      for (const RJMMessage& message : peer.received) told.insert(message.Command());
    }
    // The bots' moves are asked of one client at a time. As p0 stays to the end, p1 must not be
    // asked once.
    EXPECT_EQ(table.peers["p1"].Count("ExecuteBotTurn"), 0);
  }
  for (const std::string& command :
       Split("PlayersOnSceneState ChooseSpotStart PlayerSessions StartTicking ColorRequest ColorChosen Skipped "
             "DirectionChanged SaidVok SideFlipped FlipSideChanged BombStartTicking BombStopTickingForCard "
             "BombPlayerBoomed BlackHoleTriggered SwitchWithRequest CardsSwitched WildSightStart WildSightStop "
             "WildWatcherStart WildWatcherStop SpecialCardsDisarmed StartFastPicking StopFastPicking SkipAll "
             "PlayerFastPickedCard CardNumbersShuffled TomatoGiven PlayerWon MyWinResults PaidForGame SessionStats "
             "ProgressPropertyChanged BroadcastProgressProperties RoundEnd StartSoon",
             ' ')) {
    EXPECT_TRUE(told.contains(command)) << command;
  }
}

TEST(MatchProtocol, WaitsForEachScreenAndSeatsPeopleWhereTheyChose) {
  ScriptedTable table(2, 1);
  ScriptedPeer& first = table.peers["p0"];
  // Time alone must not start the exchange: p0 hears nothing until it reports the Game screen.
  table.Wait(30);
  EXPECT_TRUE(first.received.empty());

  table.Say("p0", "ScreenChanged", {"Game"});
  EXPECT_EQ(first.Last("PlayersOnSceneState"), (Lines{"2", "3"}));
  table.Say("p1", "ScreenChanged", {"Game"});
  table.Say("p0", "ReserveSpot", {2});
  // The table has three seats, 0 to 2. Seat 2 already belongs to p0, 7 and -1 do not exist, and 0
  // is free, so ending on seat 0 shows that three wishes were refused without spoiling the fourth.
  for (const int spot : {2, 7, -1, 0}) table.Say("p1", "ReserveSpot", {spot});
  table.Wait(1);

  EXPECT_EQ(first.Count("ChooseSpotStart"), 1);
  EXPECT_EQ(first.slot, 2);
  EXPECT_EQ(table.peers["p1"].slot, 0);
  EXPECT_EQ(first.Count("FirstTurn"), 1);
}

TEST(MatchProtocol, RefusalsNameTheirReason) {
  const auto table =
      OpenWhere({{"CardCount", "2"}, {"StrictMode", "1"}}, [](const Game& game) { return game.FirstFitting(0); });
  const ScriptedPeer& peer = table->peers["p0"];
  const std::string uid = table->match->Round()->FirstFitting(0)->UID;
  const std::string top = table->match->TopCard().Serialize();

  // p1 is also off turn here, yet NotInHand is the reason expected, so the hand is looked at
  // before the turn.
  table->Say("p1", "PlaceCard", {"nonsense"});
  EXPECT_EQ(table->peers["p1"].Last("PlaceFail"), (Lines{"nonsense", "NotInHand", top}));
  // In StrictMode somebody who holds a fitting card has to play it, and the refusal names that
  // card.
  table->Say("p0", "DrawRequest");
  EXPECT_EQ(peer.Last("DrawFail"), (Lines{"StrictMode", uid}));
  // Laying this card would leave p0 with one card and no Vok sent. The first attempt brings only a
  // warning and the top card stays; the same message sent again below is accepted.
  table->Say("p0", "PlaceCard", {uid});
  EXPECT_EQ(peer.Last("PlaceFail"), (Lines{uid, "KibWarning", top}));

  table->Say("p0", "PlaceCard", {uid});
  table->Say("p0", "DontWanna");
  EXPECT_EQ(peer.Last("VokFailed"), Lines{"0"});
  // Two cards were dealt, one was laid and two came for the missing Vok: 2 - 1 + 2 = 3.
  EXPECT_EQ(table->match->Hand("p0").size(), 3);
}

TEST(MatchProtocol, LuckIsOfferedToAHandThatCannotPlay) {
  const auto table = OpenWhere({{"CardCount", "2"}}, [](const Game& game) { return !game.FirstFitting(0); });
  EXPECT_EQ(table->peers["p0"].Last("FirstTurn"), (Lines{"0", "0", "1"}));
  table->Say("p0", "TryLuck");
  // Sent twice on purpose: the second request must not bring another PlayerDrew.
  table->Say("p0", "TryLuck");
  EXPECT_EQ(table->peers["p0"].Count("PlayerDrew"), 1);
  // What is drawn depends on the seed, so both outcomes are allowed: a card that fits now, or a
  // hand grown from 2 cards to 4.
  EXPECT_TRUE(table->match->Round()->FirstFitting(0) || table->match->Hand("p0").size() == 4);
}

TEST(MatchProtocol, StolenTurnAndRejoiningRepeatTheColorRequest) {
  const auto table =
      OpenWhere({{"WildSteal", "1"}}, [](const Game& game) { return FindType(game, 1, QXCardType::WildSteal); });
  const ScriptedPeer& thief = table->peers["p1"];
  // OpenWhere left the turn with p0, so p1 lays this card out of turn, and that is what makes it a
  // steal.
  table->Say("p1", "PlaceCard", {FindType(*table->match->Round(), 1, QXCardType::WildSteal)->UID});
  EXPECT_EQ(table->peers["p0"].Last("TurnStolen"), Lines{"1"});
  EXPECT_EQ(thief.received.back().Command(), "ColorRequest");

  // The connection breaks while the thief still owes a color. Without a second ColorRequest after
  // the return, the client would not know that the table waits for it.
  table->match->ConnectionLost("p1");
  table->match->ConnectionRestored("p1");
  table->Say("p1", "RestoreGameConnection");
  EXPECT_EQ(table->peers["p0"].Last("PlayerLeft"), (Lines{"p1", "1", "p1"}));
  EXPECT_EQ(table->peers["p0"].Last("PlayerRejoined"), (Lines{"1", "p1"}));
  const Lines restore = thief.Last("RestoreGameConnection");
  // Stops the test on another size, because restore[3] is read without a check below.
  ASSERT_EQ(restore.size(), 12);
  EXPECT_EQ(QXCardData(restore[3]), table->match->TopCard());
  EXPECT_EQ(thief.Count("ColorRequest"), 2);

  table->Say("stranger", "RestoreGameConnection");
  EXPECT_EQ(table->peers["stranger"].Last("RestoreGameConnection").at(0), "0");
}

TEST(MatchProtocol, SightOpensTheHandsToOnePlayerForFourTurns) {
  const auto table =
      OpenWhere({{"WildSight", "1"}}, [](const Game& game) { return FindType(game, 0, QXCardType::WildSight); });
  table->Say("p0", "PlaceCard", {FindType(*table->match->Round(), 0, QXCardType::WildSight)->UID});
  // Choosing the color ends p0's turn, which brings the first NextTurn read in the loop.
  table->Say("p0", "ColorChoose", {"Green"});
  // Each wait covers one turn. In p0's list the seat of p1 counts 5, 4, 3, 2 and then drops to 0
  // without showing a 1, while in p1's list the seat of p0 stays at 0 throughout.
  for (const int sent : {5, 4, 3, 2, 0}) {
    EXPECT_EQ(SeatIn(table->peers["p0"].Last("NextTurn").at(3), 1).UncoveredRounds, sent);
    EXPECT_EQ(SeatIn(table->peers["p1"].Last("NextTurn").at(3), 0).UncoveredRounds, 0);
    table->Wait(10.5);
  }
}

TEST(MatchProtocol, BotMovesCountOnlyFromTheAskedClientAndWithItsNumber) {
  ScriptedTable table(2, 1);
  table.Open();
  table.PlayUntil("p0", "ExecuteBotTurn");
  const int number = table.peers["p0"].turn.ActualBotTurnID;
  const std::size_t held = table.match->Hand("b0").size();
  // The right number from the wrong client, then the right client with an old number: neither may
  // make b0 draw.
  table.Say("p1", "BotDraw", {number});
  table.Say("p0", "BotDraw", {number - 1});
  EXPECT_EQ(table.match->Hand("b0").size(), held);

  table.match->ConnectionLost("p0");
  table.PlayUntil("p1", "ExecuteBotTurn");
  // With p0 gone, p1 is asked instead, and the new request has the next number. The draw is
  // followed by one more request, hence number + 2 for the answer after it.
  table.Say("p1", "BotDraw", {number + 1});
  EXPECT_EQ(table.match->Hand("b0").size(), held + 1);
  table.Say("p1", "BotDraw", {number + 2});
  EXPECT_NE(table.OnTurn(), "b0");
}

TEST(MatchProtocol, IdlePlayerIsWarnedThenRemovedAndTheOtherWins) {
  // Any deal will do here. OpenWhere is used because it gives p0 the first turn, so p0's time is
  // the first to run out.
  const auto table = OpenWhere({{"AntiAFK", "1"}}, [](const Game&) { return true; });
  table->PlayUntil("p0", "AFKKicked");
  EXPECT_EQ(table->peers["p0"].Count("TimeExpiredPunishment"), 2);
  EXPECT_EQ(table->removed, Lines{"p0"});
  table->PlayUntil("p1", "BackToLobby");
  EXPECT_EQ(table->winners, Lines{"p1"});
}

TEST(MatchProtocol, StandsStillWithoutPeopleAndIsAbandonedLater) {
  ScriptedTable table(1, 1);
  table.Open();
  const QXCardData top = table.match->TopCard();
  table.match->ConnectionLost("p0");
  table.Wait(100);
  // Both hands still hold the 7 cards dealt to them, 14 together, so the bot has not drawn while
  // nobody was connected.
  EXPECT_EQ(table.match->Hand("p0").size() + table.match->Hand("b0").size(), 14);
  table.Wait(21);
  EXPECT_EQ(table.match->TopCard(), top);
  // An empty list means that the match ended without a winner. It differs from an absent value,
  // which would not compare equal.
  EXPECT_EQ(table.winners, Lines{});
}

TEST(MatchProtocol, SomebodyWhoComesLateIsGivenTheTable) {
  ScriptedTable table(2, 0);
  table.peers["p0"].plays = table.peers["p1"].plays = false;
  table.Say("p0", "ScreenChanged", {"Game"});
  // This turn comes although p1 has not reported its screen, so the match has begun without p1.
  table.PlayUntil("p0", "NextTurn");
  table.Say("p1", "ScreenChanged", {"Game"});
  EXPECT_EQ(table.peers["p1"].Count("IWasLate"), 1);
  EXPECT_EQ(table.peers["p1"].Count("NextTurn"), 1);
}

TEST(MatchProtocol, RelaysChatReactionsAndTomatoesButNoPass) {
  ScriptedTable table(2, 1, {}, MatchKind::Quick);
  table.Open();
  const ScriptedPeer& other = table.peers["p1"];
  // None of these four may reach p1: a login phrase, even behind a blank, a reaction out of range,
  // a bot's chat sent by a client that does not lead the bots, and a bot's chat in the name of p1,
  // who is no bot.
  table.Say("p0", "CustomChat", {" /LOGIN secret"});
  table.Say("p0", "BarReaction", {99});
  table.Say("p1", "BotInteraction", {"b0", "Chat", "HI!"});
  table.Say("p0", "BotInteraction", {"p1", "Chat", "HI!"});
  EXPECT_EQ(other.Count("CustomChat") + other.Count("Reaction") + other.Count("GameChat"), 0);

  table.Say("p0", "CustomChat", {"hello"});
  table.Say("p0", "BarReaction", {4});
  table.Say("p0", "BotInteraction", {"b0", "Chat", "HI!"});
  table.Say("p0", "BotCardHovered", {"b0", "123"});
  table.Say("p0", "ThrowTomato", {1});
  // The second throw must not be relayed: the last one that p1 hears of is still the throw at seat
  // 1.
  table.Say("p0", "ThrowTomato", {2});
  EXPECT_EQ(other.Last("CustomChat"), (Lines{"0", "hello", "0"}));
  EXPECT_EQ(other.Last("Reaction"), (Lines{"0", "4"}));
  EXPECT_EQ(other.Last("GameChat"), (Lines{"2", "HI!", "b0", "0"}));
  EXPECT_EQ(other.Last("CardHovered"), (Lines{"2", "123"}));
  EXPECT_EQ(other.Last("ThrowTomato"), (Lines{"0", "1", "3", "0", "0"}));
  EXPECT_EQ(table.peers["p0"].Last("TomatoTaken"), Lines{"0"});
}

TEST(MatchProtocol, NextRoundHasTheNewRulesAndTheQueuedWatcherButNotTheKicked) {
  ScriptedTable table(3, 0, {{"RoundTime", "60"}, {"WinScore", "500"}, {"CardCount", "7"}});
  table.hatching = Hatching{.index = 1, .before = 880, .now = 900, .prize = Hatching::Prize{4, 5, 6}};
  table.Open();
  ScriptedPeer& watcher = table.peers["w"];
  watcher.watches = true;
  watcher.plays = false;
  table.match->AddWatcher({"w", "Wanda", 7});
  table.Say("w", "RestoreGameConnection");
  table.Say("p1", "GetWatchers");
  EXPECT_EQ(table.peers["p1"].Last("GetWatchers"), Lines{R"(["w","Wanda","7"])"});

  // p1 is not the master, so its kick and its change of rules below have no effect, while p0's
  // kick removes p2.
  table.Say("p1", "Kick", {"p0"});
  table.Say("p0", "Kick", {"p2"});
  EXPECT_EQ(table.removed, Lines{"p2"});
  EXPECT_TRUE(Contains(watcher.Last("RenamePlayer").at(1), "KICKED"));
  table.Say("p1", "UpdateGameRules", {R"({"WinScore":"50"})"});
  table.Say("p0", "UpdateGameRules", {"{broken"});
  // Of three attempts this is the one that counts, hence a single RulesChanging. It waits for the
  // next round, so CardCount still reads 7 in the running one.
  table.Say("p0", "UpdateGameRules", {R"({"CardCount":"3","TurnTime":"99999","IsMM":"1","Flip":1})"});
  EXPECT_EQ(watcher.Count("RulesChanging"), 1);
  EXPECT_EQ(table.lobbyRules.At("CardCount"), "7");

  table.PlayUntil("p0", "RoundEnd");
  PropertyMap stats;
  Extensions::FromBase64(stats, table.peers["p0"].Last("SessionStats").at(0));
  EXPECT_TRUE(stats.Contains("HALL_RANDOMBONUS_COUNTER"));
  EXPECT_EQ(stats.At("WonCard"), "4");
  // Liking oneself does not count and neither does a repeated like, so three messages make one
  // like, for p1.
  for (const char* liked : {"p0", "p1", "p1"}) table.Say("p0", "SendLike", {liked});
  EXPECT_EQ(watcher.Last("LikeSent"), (Lines{"p0", "p1", "1"}));
  EXPECT_EQ(table.likes, 1);

  // The watcher takes seat 2, which the kicked p2 left free, and is dealt 3 cards under the new
  // CardCount.
  EXPECT_TRUE(table.match->AddLateJoiner(ScriptedTable::Seat("w")));
  table.PlayUntil("w", "FirstTurn");
  EXPECT_EQ(watcher.slot, 2);
  EXPECT_EQ(table.match->Hand("w").size(), 3);
  // TurnTime with 99999, IsMM, and Flip given as a bare number are absent from the keys, so of
  // that message CardCount alone was taken over.
  EXPECT_EQ(table.lobbyRules.Keys(), (Lines{"RoundTime", "WinScore", "CardCount", "RulesChanging", "RoundTicks"}));
}

TEST(MatchProtocol, TournamentGameIsOneRoundWithOneWinner) {
  // WinScore asks for 500 points, yet the match has to finish without a RoundEnd, so the score
  // does not prolong it.
  ScriptedTable table(1, 1, {{"WinScore", "500"}}, MatchKind::Tournament);
  table.Open(true);
  table.PlayUntil("p0", "TournamentGameFinished");
  EXPECT_EQ(table.peers["p0"].Count("RoundEnd"), 0);
  EXPECT_EQ(table.winners.value().size(), 1);
}

// Nothing is compared here: the test passes when all the steps run without a crash or an
// exception.
TEST(MatchProtocol, SurvivesAnyCommandFromAnybodyAtAnyTime) {
  const Lines commands = Split(
      "RestoreGameConnection CheckIfImLate GetWatchers ReserveSpot BotAssignSpot PlaceCard DrawRequest TryLuck "
      "DontWanna SwitchWithChosen FastPickCard Vok BotDraw BotDontWanna ThrowTomato BarReaction GameChat",
      ' ');
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    PropertyMap rules{{"RoundTime", "120"}};
    for (const LobbyRule& rule : LobbyRules::All()) {
      if (rule.Max == 1) rules.Set(rule.Key, std::to_string(random.Int(0, 2)));
    }
    // As 4 and 5 share no factor, the 20 seeds pair each of 1 to 4 people with each of 0 to 4 bots
    // exactly once. Seed 7, for example, gives 4 people, 2 bots and match kind 1.
    const int people = 1 + seed % 4;
    ScriptedTable table(people, seed % 5, rules, static_cast<MatchKind>(seed % 3), seed);
    Match& match = *table.match;
    for (int step = 0; step < 1000 && !match.IsOver(); ++step) {
      // The range goes past the number of people, so ids without a seat speak too.
      const std::string id = "p" + std::to_string(random.Int(0, people + 2));
      table.peers[id].plays = false;
      // Copied before the whims act, and the whims do not exclude each other: with 0 the player
      // leaves and then, as 0 % 3 is 0, still tries to lay a card from this old hand.
      const Cards hand = match.Hand(id);
      const int whim = random.Int(0, 400);
      if (whim == 0) match.Leave(id);
      if (whim == 1) match.AddWatcher({id, id, 0});
      if (whim == 2) match.AddLateJoiner(ScriptedTable::Seat(id));
      if (whim == 3) table.Say("p0", "Kick", {id});
      if (whim % 100 == 4) match.ConnectionLost(id);
      if (whim % 40 == 5) table.Say(id, "ScreenChanged", {whim == 5 ? "Menu" : "Game"});
      if (whim % 3 == 0 && !hand.empty()) table.Say(id, "PlaceCard", {random.Pick(hand).UID});
      if (whim % 3 == 1) table.Say(id, random.Pick(commands), {random.Int(-1, 9)});
      if (whim % 3 == 2) table.Wait(2);
    }
  }
}

}  // namespace
}  // namespace kib::standin
