/*
 * Covers the match scene apart from the cards: taking messages, keeping the link alive, leaving,
 * keys, card notes and the actor that can stand in for the connection. Messages wait in a queue
 * that is worked off frame by frame, so the tests choose exactly how many frames or seconds to run
 * between sending and checking. Settings and static flags of GameScene have to be set before
 * OpenMatchScene, which acts on them.
 */
#include "engine/scene/stage.hpp"
#include "engine/ui/text_input.hpp"
#include "match/game_actor.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "tests/match/table_test.hpp"
#include "theme/controls.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MatchScene = TableTest;

TEST_F(MatchScene, AsksForARunningGameOnceAndKeepsAQuietLinkAlive) {
  GameScene::Rejoining = true;
  OpenMatchScene(*this);
  EXPECT_THAT(Sent("RestoreGameConnection"), SizeIs(1));
  EXPECT_THAT(Sent("ScreenChanged"), ElementsAre(ElementsAre("Game")));
  // The flag is used up by the one request, so a later scene does not ask again.
  EXPECT_FALSE(GameScene::Rejoining);

  Run(1.2);
  EXPECT_THAT(Sent("Hi"), IsEmpty());
  // Nothing had been sent after 1.2 s; at 2.7 s of silence there is one greeting.
  Run(1.5);
  EXPECT_THAT(Sent("Hi"), SizeIs(1));
}

TEST_F(MatchScene, HoldsMessagesBackDuringABlockAndThenTakesOneAFrame) {
  TestTable table = DealTable(*this);
  Scene().BlockInput(10);
  Receive(table.NextTurn(1));
  Receive(table.NextTurn(2));
  // No time has run since the messages came, so this is the starting value. The frames below then
  // take one message each, in the order of arrival.
  EXPECT_EQ(Scene().LastPlayerSlot, 0);

  Scene().UnblockInput();
  RunFrames(1);
  EXPECT_EQ(Scene().LastPlayerSlot, 1);
  RunFrames(1);
  EXPECT_EQ(Scene().LastPlayerSlot, 2);
}

TEST_F(MatchScene, ReportsABrokenMessageAndGoesOn) {
  TestTable table = DealTable(*this);
  // "Purple" is not a colour the game knows. The failure is logged and reported once, and must not
  // keep the turn behind it from being handled.
  Receive("ColorChosen", {"Blue 7", "Purple", 0});
  Receive(table.NextTurn(1));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(Sent("ExceptionReport"), SizeIs(1));
  EXPECT_EQ(Scene().LastPlayerSlot, 1);
}

TEST_F(MatchScene, LeavesOnceWithoutWaitingForAnAnswer) {
  OpenMatchScene(*this).StartLeaving();
  // A second call while leaving must not send a second message.
  Scene().StartLeaving();
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(ElementsAre("0")));
  RunUntilScene(SceneIndex::kReset, 4);
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
}

TEST_F(MatchScene, AnUnknownBackgroundNameCannotReachOtherTemplates) {
  // The name tries to climb out of the folder of backgrounds. The default one is used instead and
  // lies at the very back, as the first child of the canvas.
  DealTable(*this, {.rules = {{"SceneBackground", "../Bars/Bar0"}}});
  EXPECT_THAT(Scene().mainCanvas->Child(0).Name(), testing::EndsWith("Default"));
}

TEST_F(MatchScene, DigitsAreReactionsUnlessTheyAreTyped) {
  DealTable(*this);
  PressKey(Key{'0'});
  // The key 0 stands for the tenth reaction, which has index 9.
  EXPECT_THAT(Sent("BarReaction"), ElementsAre(ElementsAre("9")));

  Press(kit::Add(MainCanvas(), kit::Field().Width(400)));
  PressKey(Key{'1'});
  // With the text field in use the digit is typed, so the count stays at the one reaction sent
  // before.
  EXPECT_THAT(Sent("BarReaction"), SizeIs(1));
}

TEST_F(MatchScene, NotesOnACardAreKeptApart) {
  GameScene& scene = OpenMatchScene(*this);
  scene.SetCardNote("c1", "BombTicking");
  scene.SetCardNote("c1", "BombTicking");
  // "Bomb" is the beginning of "BombTicking", so notes have to be compared as whole names.
  EXPECT_FALSE(scene.CardNoteExists("c1", "Bomb"));
  scene.SetCardNote("c1", "Bomb");
  scene.RemoveCardNote("c1", "BombTicking");
  // The note was set twice and removed once. It is gone, so a repeated note is not kept twice.
  EXPECT_FALSE(scene.CardNoteExists("c1", "BombTicking"));
  EXPECT_TRUE(scene.CardNoteExists("c1", "Bomb"));
}

// An actor that ignores all input and starts a round of its own from OnStart, without any server
// message. The flag tells the test how far the round has come.
class IdleActor final : public IGameActor {
 public:
  void OnCardHover(QXCard&) override {}
  void OnCardLeave(QXCard&) override {}
  void OnCardClick(QXCard&) override {}
  void OnDrawPileHover() override {}
  void OnDrawPileLeave() override {}
  void OnDrawPileClick() override {}
  void OnStart() override {
    const TestTable table({.seats = 2});
    GameScene::ApplySeatList(table.SeatList());
    GameScene::instance->StartRoundRemotely(table.topCard, false, 0, 15, 0);
  }
  void RoundPrepared() override { prepared = true; }
  void ContinueClicked() override {}
  void ColorChosen(const std::string&) override {}
  void KibClicked() override {}

  bool prepared = false;
};

TEST_F(MatchScene, AnActorReplacesTheConnectionAndDoesItsOwnDealing) {
  const RegisteredTemplate idle("Actors/Idle", [](Node& root) { root.Add<IdleActor>(); });
  Settings().SetString("ActorPrefab", "Idle");
  OpenMatchScene(*this);
  RunUntil([] { return Stage::Find<IdleActor>()->prepared; });
  EXPECT_FALSE(Connection::instance);
  // The setting counts for one match: opening the scene removes it.
  EXPECT_FALSE(Settings().HasKey("ActorPrefab"));
  // The actor deals no cards, and the scene must not deal any in its place.
  EXPECT_THAT(Scene().allCards, IsEmpty());
  EXPECT_FALSE(Bar(1).IsActive());
}

}  // namespace
}  // namespace kib
