/*
 * Sends the match scene one server message at a time and looks for the single mark that each
 * should leave, or for none. The fixture deals its own table before each test and keeps it, so
 * messages can name real seats, cards and player ids. The large test is a table of messages with
 * conditions that must turn from false to true; the smaller ones cover skips, hovers, messages
 * without effect, and the ways out of a match.
 */
#include <functional>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/winners_scene.hpp"
#include "model/value_packs.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/phone_form.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

class PlainMessages : public TableTest {
 protected:
  void SetUp() override { DealTable(*this, table); }

  // The icon can be active with another sprite, so being visible is not enough: the picture must
  // be the skip sign.
  static bool ShowsSkip(int slot) {
    const Picture& icon = *Bar(slot).NotifyIcon;
    return icon.GetNode().IsActiveInScene() && icon.GetSprite() == Scene().PBIcon_Skip;
  }

  TestTable table;
};

// The rows share one table, and their order matters. PlayerRejoined needs the mark that PlayerLeft
// has just set, and TournamentGameFinished stands last because it leaves the match scene. SkipAll
// names the one seat that is spared: with 1, seats 0 and 3 show the sign and seat 1 does not.
TEST_F(PlainMessages, EachLeavesItsMark) {
  // The inner function keeps its own copy of the text, since it is called in the loop long after
  // the argument is gone. The text is raised to capitals because the notice shows it so.
  const auto notice = [](const std::string& text) {
    return [text] { return Contains(Scene().MyWinResults->Child(0).Get<Label>().PlainText(), ToUpper(text)); };
  };
  const auto pack = [](const char* key, const char* value) { return Extensions::ToBase64(PropertyMap{{key, value}}); };
  const QXCardPile& pile = *Scene().CardPileObject;
  // Cleared by hand so that the login row starts from false like the others.
  Connection::instance->LoggedIn = false;
  const struct {
    RJMMessage message;
    std::function<bool()> effect;
  } cases[] = {
      {LoginReply(), [] { return Connection::instance->LoggedIn; }},
      {RJMMessage::Create("StartTicking", {90}),
       [&] { return pile.TimeLeftObject->IsActive() && pile.SecondsLeft > 85; }},
      {RJMMessage::Create("SpecatorsUpdate", {3}),
       [&] { return pile.StatusPanel->IsActive() && pile.StatusWatcherText->Text() == "3"; }},
      {RJMMessage::Create("DrawFail", {"StrictMode", "Blue 5"}), notice("5 (Blue)")},
      {RJMMessage::Create("TimeExpiredPunishment", {2}), notice(Translator::Get("AFK_WARNING", 2))},
      {RJMMessage::Create("PaidForGame"), notice(Translator::Get("PAIT_FOR_TICKED"))},
      {RJMMessage::Create("TurnStolen", {2}), [] { return Bar(2).ChatText->Text() == "STOLEN"; }},
      {RJMMessage::Create("SkipAll", {1}), [] { return ShowsSkip(0) && !ShowsSkip(1) && ShowsSkip(3); }},
      {RJMMessage::Create("Reaction", {1, 4}), [] { return static_cast<bool>(Bar(1).ReactionObject); }},
      {RJMMessage::Create("RulesChanging"),
       [] { return Connection::MyLobby->Properties.GetOr("RulesChanging") == "1"; }},
      {RJMMessage::Create("MasterChanged", {"bo-id", "Bo"}),
       [] { return Connection::MyLobby->MasterPlayerID == "bo-id"; }},
      {RJMMessage::Create("BroadcastProgressProperties", {pack("Round", "2")}),
       [] { return Scene().ProgressProperties.GetOr("Round") == "2"; }},
      {RJMMessage::Create("ProgressPropertyChanged", {"FirstWinner", "3"}),
       [] { return Scene().ProgressProperties.GetOr("FirstWinner") == "3"; }},
      {RJMMessage::Create("SessionStats", {pack("HatchScoreNow", "40")}),
       [] { return WinnersScene::SessionStats.GetOr("HatchScoreNow") == "40"; }},
      {RJMMessage::Create("PlayerLeft", {table.seats[1].Nickname, 1, table.seats[1].PlayerID}),
       [] { return Bar(1).DisconnectedIndicator->IsActive(); }},
      {RJMMessage::Create("PlayerRejoined", {1, table.seats[1].PlayerID}),
       [] { return !Bar(1).DisconnectedIndicator->IsActive(); }},
      {RJMMessage::Create("ShowSimpleProfile", {Connection::MyAccount->Serialize(true), false}),
       [] { return Stage::Find<QXPlayerProfile>() != nullptr; }},
      {RJMMessage::Create("TournamentGameFinished"), [] { return Stage::LoadedScene() != SceneIndex::kMatch; }},
  };
  for (const auto& [message, effect] : cases) {
    SCOPED_TRACE(message.Command());
    // A condition that already holds would pass without the message having done anything.
    EXPECT_FALSE(effect());
    Receive(message);
    // Waits for the effect instead of checking at once, as some marks need a few frames to appear.
    RunUntil(effect);
  }
}

// Empty parts and parts that are no number must be passed over and not read as seat 0. Of ";2;x"
// only seat 2 remains.
TEST_F(PlainMessages, ASkipNamesOnlyTheSeatsThatItLists) {
  Receive("Skipped", {""});
  Receive("Skipped", {";2;x"});
  RunFrames(2);
  EXPECT_FALSE(ShowsSkip(0));
  EXPECT_TRUE(ShowsSkip(2));
}

// The same message is sent twice, and only the second, with PhoneForm off, may change the hovered
// card.
TEST_F(PlainMessages, AnOpponentsHoverShowsOnlyOutsideThePhoneForm) {
  const std::string uid = table.seats[1].Cards.front()->UID;
  Receive("CardHovered", {1, uid});
  EXPECT_NE(Hand(1).ActualHoveredCardUID, uid);
  PhoneForm = false;
  Receive("CardHovered", {1, uid});
  EXPECT_EQ(Hand(1).ActualHoveredCardUID, uid);
}

TEST_F(PlainMessages, ThoseThatAskNothingChangeNothing) {
  // Lets the table settle after the deal, so that texts still changing by themselves do not spoil
  // the comparison.
  Run(2);
  const Lines before = Texts();
  for (const char* command : {"StartGame", "FlipSideChanged", "WildSightStart", "WildSightStop", "WildWatcherStop",
                              "TournamentGameStarted", "TournamentSerializedDataReceived"}) {
    // Every command carries a 1, so a FlipSideChanged that was obeyed would show in the flip side,
    // which must stay 0.
    Receive(command, {1, "1"});
  }
  EXPECT_EQ(Texts(), before);
  EXPECT_EQ(Scene().TurnProgress.FlipSide, 0);
}

// The results scene has to handle messages by itself: it takes a login reply there, and
// BackToLobbyMM then leads to the reset scene with a forced login noted in the settings.
TEST_F(PlainMessages, TheResultsOfAQuickMatchTakeALoginAndEndByLeaving) {
  Receive("RoundEnd", {WinnersSession{true, {1}}.Serialize(), table.SeatList()});
  RunUntilScene(SceneIndex::kResults);
  RunFrames(2);
  // Without this the check after the reply would hold already from before.
  Connection::instance->LoggedIn = false;
  Receive(LoginReply());
  EXPECT_TRUE(Connection::instance->LoggedIn);
  Receive("BackToLobbyMM");
  RunUntilScene(SceneIndex::kReset);
  EXPECT_EQ(Settings().GetInt(SettingKey::kForceLogin), 1);
}

// The server's request alone is enough: no question is asked and no button pressed before the
// scene is left.
TEST_F(PlainMessages, ALeaveRequestTakesThePlayerFromTheTable) {
  Receive("LeaveRequest");
  RunUntilScene(SceneIndex::kReset);
}

}  // namespace
}  // namespace kib
