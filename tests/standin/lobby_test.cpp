/*
 * Plays lobbies, matches, tournaments and quick matches from the outside, with two registered
 * guests of whom the first has already opened a room. Tests send commands, move the clock and take
 * the answers from each guest's inbox. Ask discards older answers of the same name, whereas Take
 * returns the oldest one left, so messages from the setup can still be waiting. Matches are played
 * by bots and idle guests, so their outcome is not fixed and checks allow for either result.
 */
#include "base/text.hpp"
#include "model/lobby_rules.hpp"
#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "model/value_packs.hpp"
#include "tests/standin/host_test.hpp"

namespace kib::standin {
namespace {

std::string Wrap(std::string_view text) { return Extensions::ToBase64(text); }

class Lobbies : public HostTest {
 protected:
  // Both guests below are members, so they are registered before this body runs.
  Lobbies() { master.Send("CreateRoom"); }

  Lines Apply(Guest& guest, std::string_view command, std::string_view password = "") {
    // The room, the password flag and the password are each encoded separately. The room is asked
    // of the master on every call, so the master must still be in one.
    return guest.Ask(command, Wrap(master.Lobby().UID), Wrap(password.empty() ? "0" : "1"), Wrap(password));
  }

  // The bots come on top of the people in the room: 3 bots and the master make 4 players. The
  // assertion ends only this helper, not the test that calls it.
  void StartTournament(int bots) {
    master.Send("PropertyChange", "Tournament", 1);
    for (; bots > 0; --bots) master.Send("LobbyAddBot");
    ASSERT_THAT(master.Ask("StartGame"), Begins("1"));
  }

  static std::vector<TournamentPlayerBarRecord> Bracket(Guest& guest) {
    // The answer has a different name from the request, so Ask cannot be used here.
    guest.Send("GetTournamentSerializedData");
    Lines bars;
    Extensions::FromBase64(bars, guest.Take("TournamentSerializedDataReceived").at(0));
    return {bars.begin(), bars.end()};
  }

  /// Short rounds, which idle players see out on the clock alone.
  void ChooseShortRounds() {
    for (const auto& [rule, value] : {std::pair("RoundTime", 60), {"WinScore", 50}, {"AntiAFK", 0}}) {
      ASSERT_THAT(master.Ask("PropertyChange", rule, value), Begins("1"));
    }
  }

  /// The guests follow the match from scene to scene, and play nothing, until the first of them gets the message.
  void SitThrough(const std::vector<Guest*>& people, std::string_view last) {
    // Checked before the inboxes are emptied, so the awaited message, and whatever came with it in
    // that last second, is still there for the test to take.
    for (int seconds = 0; !people[0]->Got(last); ++seconds) {
      // Bounds the wait to an hour of host time, in case the match never gets there.
      ASSERT_LT(seconds, 3600) << last << " never came";
      for (Guest* guest : people) {
        // Takes the messages out first, because the Send calls below can add new ones to the inbox
        // during the loop.
        for (const RJMMessage& message : std::exchange(guest->inbox, {})) {
          const std::string command = message.Command();
          // The ending covers "TournamentGameStarted" as well as "GameStarted".
          if (command.ends_with("GameStarted") || command == "BackToGame") guest->Send("ScreenChanged", "Game");
          if (command == "PreparedAndStarted") guest->Send("ScreenChanged", "GamePlaying");
        }
      }
      Pass(1);
    }
  }

  Guest& master = Register("Ada");
  Guest& visitor = Register("Bo");
};

TEST_F(Lobbies, JoiningNeedsThePasswordAndShowsNobodysKey) {
  EXPECT_EQ(VokAccount(master.Take("PlayerJoined").at(0)).PlayerID, master.id);
  master.Send("SetPassword", true, "1234");
  const Lines listed = Split(Extensions::FromBase64(visitor.Ask("GetRoomListMini").at(1)), ',');
  // The name is encoded once more inside its field, so a comma in it could not split the row.
  EXPECT_EQ(listed, (Lines{master.Lobby().UID, Wrap(Wrap("Ada") + "\\3"), "1", "1", "InLobby", "", "0", "1"}));

  EXPECT_THAT(Apply(visitor, "JoinRoom", "9999"), Begins("0", "WrongPassword"));
  EXPECT_THAT(Apply(visitor, "JoinRoom", "1234"), Begins("1"));
  EXPECT_EQ(VokAccount(visitor.Take("PlayerJoined").at(0)).PlayerID, visitor.id);
  const LobbyGameStamp lobby = visitor.Lobby();
  EXPECT_EQ(lobby.Properties, LobbyRules::Defaults());
  ASSERT_EQ(lobby.Players.size(), 2u);
  // The token is the login key, so other players get "0" in its place.
  EXPECT_EQ(lobby.Players[0]->Token, "0");
}

TEST_F(Lobbies, OnlyTheMasterManages) {
  // The direct code has to work in capitals too.
  visitor.Send("JoinDirectly", ToUpper(master.Lobby().DirectCode));
  for (const char* command : {"PropertyChange", "LobbyAddBot", "Kick", "StartGame", "SavePreset", "LoadPreset"}) {
    // The argument suits few of these commands, yet every one answers NotMaster, so the rank is
    // checked before the argument.
    EXPECT_THAT(visitor.Ask(command, master.id), Begins("0", "NotMaster")) << command;
  }
  EXPECT_THAT(visitor.Ask("MarkLobbyAsFriendly"), Begins("0", "NoMaster"));
  visitor.Send("ChangeTeam", master.id, 2);
  EXPECT_THAT(visitor.Take("SetTeam"), Begins("0", "NoMaster"));
  // Being master is not enough here: this rule cannot be set this way, and 99 is refused as a card
  // count.
  EXPECT_THAT(master.Ask("PropertyChange", "Friendly", 1), Begins("0"));
  EXPECT_THAT(master.Ask("PropertyChange", "CardCount", 99), Begins("0"));

  master.Send("Kick", visitor.id);
  EXPECT_TRUE(visitor.Got("GotKicked"));
  EXPECT_THAT(Apply(visitor, "JoinRoom"), Begins("0", "Kicked"));
}

TEST_F(Lobbies, APlaceIsKeptForAWhileAndThenTheCrownMovesOn) {
  Apply(visitor, "JoinRoom");
  standIn->Disconnect(visitor.connection);
  // The visitor's place is still kept, and while its owner is away the game cannot start.
  EXPECT_THAT(master.Ask("StartGame"), Begins("0", "NotInLobby"));
  Guest& back = Login(visitor.key);
  EXPECT_THAT(back.Ask("CheckGameAvaiability"), Begins(master.Lobby().UID, "InLobby"));
  // The new connection has to ask for its place; it then gets the same messages as someone
  // joining.
  back.Send("RestoreGameConnectionLobby");
  EXPECT_TRUE(back.Got("JoinRoom") && back.Got("PlayerJoined"));

  standIn->Disconnect(master.connection);
  // By 31 seconds the absent master has lost both the place and the rank.
  Pass(31);
  EXPECT_EQ(back.Lobby().MasterPlayerID, back.id);
  back.Send("LeaveGame", "0");
  EXPECT_TRUE(back.Got("LeaveRequest"));
  // Once the last person leaves, the room is no longer listed.
  EXPECT_EQ(back.Ask("GetRoomListMini"), Lines{"0"});
}

TEST_F(Lobbies, StartChecksThePlayersAndARunningLobbyOffersItsQueue) {
  EXPECT_THAT(master.Ask("StartGame", false), Begins("0", "Empty"));
  master.Send("PropertyChange", "TeamPlay", 1);
  // The master moves to team 0 while the bot is added and then back to team 1, which leaves both
  // on one team.
  master.Send("ChangeTeam", master.id, 0);
  master.Send("LobbyAddBot");
  master.Send("ChangeTeam", master.id, 1);
  EXPECT_THAT(master.Ask("StartGame"), Begins("0", "NotEnoughTeams"));
  master.Send("PropertyChange", "TeamPlay", 0);
  EXPECT_THAT(master.Ask("StartGame"), Begins("1"));
  EXPECT_TRUE(master.Got("GameStarted"));

  EXPECT_THAT(master.Ask("CreateRoom"), Begins("0", "AlreadyPlaying"));
  // The refusal names the room, and the visitor can wait in its queue instead.
  EXPECT_EQ(Apply(visitor, "JoinRoom"), (Lines{"0", "InProgress", master.Lobby().UID, "0"}));
  EXPECT_THAT(Apply(visitor, "JoinQueue"), Begins("1"));
  // With its only person gone the match ends, and those waiting are told.
  master.Send("LeaveGame", "0");
  EXPECT_THAT(visitor.Take("JoinQueue"), Begins("0", "Dead"));
}

TEST_F(Lobbies, AMatchSeatsTheQueueCreditsItsPlayersAndEndsInTheLobby) {
  ChooseShortRounds();
  // Raises the target from 50 to 500, so that the match lasts long enough for the queued visitor
  // to get a seat.
  master.Send("PropertyChange", "WinScore", 500);
  master.Send("StartGame", true);
  Apply(visitor, "JoinQueue");
  SitThrough({&master, &visitor}, "BackToLobby");

  const LobbyGameStamp lobby = visitor.Lobby();
  EXPECT_EQ(lobby.State, "InLobby");
  // Ada, Bo and one player whom the host added at the start.
  EXPECT_EQ(lobby.Players.size(), 3u);
  // The room is back in its lobby state, but nobody has reported the lobby screen yet; the next
  // match has to wait for that.
  EXPECT_THAT(master.Ask("StartGame"), Begins("0", "NotInLobby"));
  for (Guest* guest : {&master, &visitor}) guest->Send("ScreenChanged", "Lobby");
  EXPECT_THAT(master.Ask("StartGame"), Begins("1"));

  Restart();
  const VokAccount stored = Login(visitor.key).account;
  // Either result will do, as long as exactly one was stored. The visitor's account copy dates
  // from registration, so it serves as the value before the match.
  EXPECT_EQ(stored.Wins + stored.Losses, 1);
  EXPECT_GT(stored.XP(), visitor.account.XP());
}

TEST_F(Lobbies, AWatcherGetsTheTableButNeitherPasswordNorCode) {
  master.Send("SetPassword", true, "1234");
  const std::string uid = master.Lobby().UID;
  EXPECT_THAT(visitor.Ask("WatchRequest", uid), Begins("0", "NotPlaying"));
  master.Send("StartGame", true);
  SitThrough({&master}, "FirstTurn");

  // The watcher never gave the password: watching needs only a running match.
  EXPECT_EQ(visitor.Ask("WatchRequest", uid), (Lines{"1", "Watching", "0", "0", uid}));
  LobbyGameStamp seen;
  seen.UpdateData(visitor.Ask("RestoreGameConnection").at(1));
  EXPECT_TRUE(seen.Passworded);
  EXPECT_EQ(seen.Password + seen.DirectCode, "");
  EXPECT_EQ(master.Lobby().Specators.size(), 1u);
  visitor.Send("LeaveGameWatch");
  EXPECT_TRUE(visitor.Got("LeaveRequest"));
  EXPECT_TRUE(master.Lobby().Specators.empty());
}

TEST_F(Lobbies, ATournamentGameDecidesItsGroup) {
  ChooseShortRounds();
  StartTournament(3);
  SitThrough({&master}, "TournamentGameFinished");
  // The account copy is as of login, so a fresh login is needed to see the win or loss that the
  // bracket is compared with.
  Guest& again = Login(master.key);
  EXPECT_TRUE(again.Got("TournamentOpen"));
  // The tournament is still open, but there is no running game to return to.
  EXPECT_EQ(again.Ask("CheckGameAvaiability"), Lines{"0"});
  const auto bars = Bracket(again);
  EXPECT_EQ(std::ranges::find(bars, again.id, &TournamentPlayerBarRecord::PlayerID)->Type,
            again.account.Wins == 1 ? TournamentGroupRecordType::Won : TournamentGroupRecordType::Lost);
}

TEST_F(Lobbies, PresetsBelongToTheirOwnerAndLastRulesAreKept) {
  master.Send("PropertyChange", "CardPile_Wilds", 1);
  const std::string id = master.Ask("SavePreset", "Few wilds").at(1);
  // A new room starts with the default pile; "last" brings back the rules of the previous one.
  master.Send("CreateRoom");
  EXPECT_FALSE(master.Lobby().CardPileChanged);
  master.Send("LoadPreset", "last");
  EXPECT_TRUE(master.Lobby().CardPileChanged);
  // Resets the pile, so that the change seen further down can only come from the preset.
  master.Send("DefaultCardPile");

  // Somebody else's id must have no effect, which the master's load on the next line proves.
  visitor.Send("DeletePreset", id);
  EXPECT_EQ(master.Ask("LoadPreset", id), (Lines{"1", "Few wilds"}));
  EXPECT_TRUE(master.Lobby().CardPileChanged);
  PropertyMap pack;
  Extensions::FromBase64(pack, master.Ask("LoadAllPresets").at(1));
  // The name is encoded, followed by a line break, and the whole is encoded again.
  EXPECT_EQ(pack.At("Preset_" + id), Wrap(Wrap("Few wilds") + '\n'));
  EXPECT_EQ(pack.At("PresetUsed_" + id), "1");
}

TEST_F(Lobbies, QuickMatchFillsWithBotsThatMakeWayForPeople) {
  EXPECT_EQ(master.Ask("JoinMatchmaking"), (Lines{"1", "4", "0", "0"}));
  Pass(9);
  EXPECT_TRUE(master.Got("MatchmakingAboutToStart"));
  EXPECT_THAT(visitor.Ask("JoinMatchmaking"), Begins("1", "4", "1"));
  EXPECT_TRUE(visitor.Got("PlayerJoined"));
  // The room still has 4 players after the visitor came, so one of the bots gave up its seat.
  EXPECT_EQ(master.Lobby().Players.size(), 4u);
  Pass(6);
  EXPECT_TRUE(master.Got("GameStarted") && visitor.Got("GameStarted"));
}

TEST_F(Lobbies, TournamentTakesBetsPlaysOnWithoutTheLoserAndOpensAgainAtLogin) {
  // Five bots and the master make six players, who need two stages, the second with three slots.
  StartTournament(5);
  const TournamentHierarchy hierarchy(master.Take("TournamentStarted").at(1));
  ASSERT_EQ(hierarchy.Stages.size(), 2u);
  EXPECT_EQ(hierarchy.Stages[1].PlayerSlotsPerRoom, 3);
  Pass(2);
  EXPECT_FALSE(master.Got("TournamentBettingStart"));
  EXPECT_EQ(Bracket(master).back().BlockPosition, "1x2");
  Pass(1);
  EXPECT_TRUE(master.Got("TournamentBettingStart"));

  master.Send("TournamentPlaceBet", 5000);
  Pass(10);
  // A bet above the balance is cut down to it: of 5000 only the 103 coins owned are taken, which
  // leaves 0.
  EXPECT_EQ(master.Take("TournamentBetAccepted"), Lines{"103"});
  EXPECT_EQ(Coins(master), 0);
  Bracket(master);
  Pass(4);
  EXPECT_EQ(master.Take("TournamentGameStarted"), Lines{"0"});

  // Leaving loses the master's game, while the others play on until there is one winner.
  master.Send("LeaveGame", "0");
  Pass(5);
  Guest& again = Login(master.key);
  EXPECT_TRUE(again.Got("TournamentOpen"));
  const auto bars = Bracket(again);
  EXPECT_EQ(std::ranges::find(bars, again.id, &TournamentPlayerBarRecord::PlayerID)->Type,
            TournamentGroupRecordType::Lost);
  EXPECT_EQ(std::ranges::count(bars, TournamentGroupRecordType::Winner, &TournamentPlayerBarRecord::Type), 1);
  // Only giving up keeps the tournament from opening again at the next login.
  again.Send("TournamentAbandon");
  EXPECT_FALSE(Login(master.key).Got("TournamentOpen"));
}

TEST_F(Lobbies, TheLastOneInATournamentTakesEveryBet) {
  std::vector<Guest*> rivals{&visitor, &Register("Cy"), &Register("Di")};
  for (Guest* rival : rivals) Apply(*rival, "JoinRoom");
  StartTournament(0);
  // Nobody asks for the bracket here, and after 31 seconds betting is open all the same.
  Pass(31);
  master.Send("TournamentPlaceBet", 5);
  for (Guest* rival : rivals) rival->Send("TournamentPlaceBet", 10);
  Pass(10);
  // The bets are closed by now, so the stakes of those who give up stay in the pot.
  for (Guest* rival : rivals) rival->Send("TournamentAbandon");
  // Each round asks for the bracket and then lets 2 seconds pass, 12 in all, for the remaining
  // stages to finish.
  for (int poll = 0; poll < 6; ++poll) Bracket(master), Pass(2);
  // The 103 coins minus the own bet of 5, plus all bets: 5 and three times 10.
  EXPECT_EQ(Coins(master), 133);
}

}  // namespace
}  // namespace kib::standin
