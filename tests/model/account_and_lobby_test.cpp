/*
 * Checks the text forms of accounts and lobbies and the table of lobby rules. Most account and
 * lobby cases start from one sample account, which Replace damages in a single place and which
 * LobbyText nests inside a lobby, so a failure points to one field. Braces in the samples mark the
 * parts that Wire encodes as Base64, inner ones first.
 */
#include <gmock/gmock.h>

#include "model/card_enums.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/lobby_rules.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

// The block in double braces lists keys and values in turn. Its 42 has spaces around it and 12a is
// no number, to show how loosely properties are read.
const std::string kAccount =
    "{Zoë}\n{secret}\n3\n{10.0.0.1}\n4\n5\n621355968000000000\n"
    "{{XP},{ 42 },{Coins},{12a},{Ach_1},{7},{AchDate_1},{today},{AchClaim_1},{1}}\n{p9}\n{77}\n6\n1\n0\nEnd\n";
// The token becomes 0 and all else stays, which is what Serialize(true) has to give.
const std::string kMasked = Replace(kAccount, "secret", "0");

std::string LobbyText(const std::string& player) {
  return Wire("{room}\n0\n0\n1\n1234\n{InLobby}\n{{Flip},{1}}\n{{0},{" + player + "}}\n{0}\n{p9}\n{CODE}\n1\n");
}

TEST(Account, ReadsAndWritesItsText) {
  const VokAccount a(Wire(kAccount));
  EXPECT_THAT((std::array{a.NickName, a.Token, a.IP, a.PlayerID}), ElementsAre("Zoë", "secret", "10.0.0.1", "p9"));
  EXPECT_THAT((std::array{a.Avatar, a.Wins, a.Losses, a.Id, a.LevelFromPoints}), ElementsAre(3, 4, 5, 77, 6));
  EXPECT_EQ(a.LastOnlineTime.Year(), 1970);
  EXPECT_TRUE(a.Connected && !a.IsBot);
  EXPECT_EQ(a.XP(), 42);
  // 12a cannot be read as a number, so the caller's fallback of -1 comes back.
  EXPECT_EQ(a.GetProperty("Coins", -1), -1);

  // One achievement is put together from three properties that share the number 1: Ach_1,
  // AchDate_1 and AchClaim_1.
  const Achievement& won = a.Achievements.At(1);
  EXPECT_TRUE(won.Index == 1 && won.Progress == 7 && won.UnlockTime == "today" && won.RewardClaimed);
  EXPECT_EQ(a.Achievements.At(kAchievementCount - 1).UnlockTime, "0");

  EXPECT_EQ(a.Serialize(true), Wire(kMasked));
  // Properties are written back as they came, including the spaces around 42 and the unreadable
  // 12a.
  EXPECT_EQ(a.Serialize(false), Wire(kAccount));
}

TEST(Account, BearsBadCountsButNotABadIdentity) {
  const auto read = [](const char* from, const char* to) { return VokAccount(Wire(Replace(kAccount, from, to))); };
  EXPECT_EQ(read("\n4\n", "\nx\n").Wins, 0);
  // A flag of 2 does not count as true, and the closing End line may be absent. Without the last
  // flag, as in the final check, reading throws.
  EXPECT_FALSE(read("1\n0\nEnd\n", "2\n0").Connected);
  EXPECT_ANY_THROW(read("{77}", "{x}"));
  EXPECT_ANY_THROW(read("\n621", "\n-621"));
  EXPECT_ANY_THROW(read("\n0\nEnd\n", ""));
}

TEST(Account, ListsEveryIdButZeroOnce) {
  VokAccount account;
  // Zero, the second 12, the empty entry and x are dropped, which leaves 12, 34 and 5. Muting 5
  // again adds nothing, and unblocking 90 leaves only 8.
  account.SetProperty("MutedPlayers", "[12][34][5][0][12][][x]");
  account.SetProperty("BlockedPlayers", FormatIdList({8, 90}));
  account.ReportPlayer(1);
  account.RefreshMutedAndBlockedPlayers();
  account.MutePlayer(5, true);
  account.BlockPlayer(90, false);
  EXPECT_THAT(account.MutedPlayers, ElementsAre(12, 34, 5));
  EXPECT_THAT(account.BlockedPlayers, ElementsAre(8));
  EXPECT_FALSE(account.IsPlayerReported(1));
}

TEST(Lobby, ReadsItsTextAndWritesItWithMaskedTokens) {
  LobbyGameStamp l;
  l.UpdateData(LobbyText(kAccount));
  // Text without a line feed is ignored: the checks below still find the values of the update
  // before it.
  l.UpdateData("no line feed");
  EXPECT_THAT((std::array{l.UID, l.Password, l.State, l.MasterPlayerID, l.DirectCode}),
              ElementsAre("room", "1234", "InLobby", "p9", "CODE"));
  EXPECT_TRUE(l.Passworded && l.HumanConnected && l.IsOn("Flip") && !l.IsOn("Vok") && l.Specators.empty());
  EXPECT_EQ(l.Serialize(), LobbyText(kMasked));
}

TEST(Lobby, RebuildsItsPlayersOnlyAfterAChangeOrAFault) {
  LobbyGameStamp lobby;
  lobby.UpdateData(LobbyText(kAccount));
  const AccountPtr first = lobby.Players.at(0);
  lobby.UpdateData(LobbyText(kAccount));
  // Equal text keeps the very same account object, so pointers held elsewhere stay current.
  EXPECT_THAT(lobby.Players, ElementsAre(first));

  EXPECT_ANY_THROW(lobby.UpdateData(LobbyText("broken")));
  // The second throw shows that a text which failed is not remembered as already read. The good
  // text after it then builds a new account, although it equals the last good one.
  EXPECT_ANY_THROW(lobby.UpdateData(LobbyText("broken")));
  lobby.UpdateData(LobbyText(kAccount));
  EXPECT_THAT(lobby.Players, ElementsAre(testing::AllOf(testing::NotNull(), testing::Ne(first))));
}

TEST(LobbyRules, AreConsistent) {
  const PropertyMap defaults = LobbyRules::Defaults();
  for (const LobbyRule& rule : LobbyRules::All()) {
    // A default must be acceptable and lie a whole number of steps above Min.
    EXPECT_TRUE(rule.Accepts(defaults.At(rule.Key)) && (rule.Default - rule.Min) % rule.Step == 0) << rule.Key;
    EXPECT_EQ(rule.Kind == RuleKind::SpecialCard, TryParseCardType(rule.Key).has_value()) << rule.Key;
  }
  EXPECT_EQ(LobbyRules::OfKind(RuleKind::CardPile).size(), 22U);
}

TEST(LobbyRules, CheckValuesAndResetOnlyTheCardPile) {
  const LobbyRule& turnTime = LobbyRules::Get("TurnTime");
  // Besides numbers out of range, a leading space or a leading zero is refused, so a value has one
  // accepted spelling.
  for (const char* value : {"4", "61", "", "ten", " 10", "010"}) EXPECT_FALSE(turnTime.Accepts(value)) << value;

  PropertyMap rules = LobbyRules::Defaults();
  rules.Set("TurnTime", "999");
  // The odd TurnTime of 999 is not a card pile change. Read after the reset, it comes out as 60.
  EXPECT_FALSE(LobbyRules::IsCardPileChanged(rules));
  rules.Set("CardPile_Zeros", "0");
  EXPECT_TRUE(LobbyRules::IsCardPileChanged(rules));
  LobbyRules::ResetCardPile(rules);
  EXPECT_FALSE(LobbyRules::IsCardPileChanged(rules));
  EXPECT_EQ(turnTime.ValueIn(rules), 60);
}

}  // namespace
}  // namespace kib
