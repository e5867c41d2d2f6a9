/*
 * Checks the bar of a player: its painting, how it is laid out at the various seats, its notices
 * and menus, and the conduct of a bot that poses as a person. Some tests create bars on a bare
 * canvas, others deal a table and reach the bars by slot. Layout is checked with canvas
 * rectangles, since bubbles, reactions and trophies must keep clear of other bars. The bots' deeds
 * are read from the BotInteraction requests, with long simulated runs and sets of allowed answers
 * because their choice varies.
 */
#include "catalogue/name_tags.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "services/avatars.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/bars/thropies_panel.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/overlays/playerbarchat.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "theme/metrics.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Bar needs a match scene; tests that create bars from the ResourceCache keep their own references
// instead.
class PlayerBar : public ClientTest {
 protected:
  static QXPlayerBar& Bar(int slot) { return *GameScene::BarAt(slot); }

  /// Seat 1 becomes a realistic bot that has been quiet for a while.
  QXPlayerBar& DealWithBot() {
    DealTable(*this);
    Run(5);
    GameScene::SeatAt(1)->RealisticBot = true;
    return Bar(1);
  }

  // A BotInteraction request lists the bot's id, the act and its subject. This picks the subjects
  // of one act, in the order sent: the phrase for Chat, the target for Throw.
  Lines BotActs(std::string_view act) const {
    Lines subjects;
    for (const Lines& lines : Sent("BotInteraction")) {
      if (lines.at(1) == act) subjects.push_back(lines.at(2));
    }
    return subjects;
  }
};

TEST_F(PlayerBar, PaintsASeatWithoutAMatchAndReplacesItsTrophies) {
  StartServices(*this);
  auto& bar = ResourceCache::Create<QXPlayerBar>("Bars/Bar3", MainCanvas());
  const auto seat = std::make_shared<PlayerSession>();
  seat->Nickname = "Ann";
  seat->VIP = true;
  seat->Badge = 1;
  seat->XP = 1999;
  seat->Throphies = 10;
  seat->Points = 35;
  // A trap: the points must read "35 POINTS" in spite of this translation.
  Translator::Texts["POINTS_COUNTER"] = "%1 PUNTOS";
  bar.Paint(seat);
  Run(0.7);
  // VIP and badge stand as sprite tags before the name, and 1999 XP is still level 1.
  EXPECT_EQ(bar.NickName->Text(), "<SPRITE=30><SPRITE=34>ANN");
  EXPECT_EQ(bar.Level->Text(), "1");
  EXPECT_EQ(bar.Points->Text(), "35 POINTS");

  // VIP and badge remain set, yet a name with the bot's tag is painted without their sprites.
  seat->Nickname = std::string("Ivy ") + NameTag::kBot;
  bar.Paint(seat);
  Run(2);
  EXPECT_EQ(bar.NickName->Text(), "IVY <COLOR=#FFA501><SIZE=20>BOT</SIZE></COLOR>");
  // Ten trophies come to eight medals beside one other child. The second Paint replaced the first
  // set; otherwise there would be more children.
  EXPECT_EQ(bar.Trhopies->GetNode().ChildCount(), 1 + 8);
}

TEST_F(PlayerBar, ATopBarShiftsItsPartsOnceAndKeepsThemThroughItsPopIn) {
  StartServices(*this);
  auto& bar = ResourceCache::Create<QXPlayerBar>("Bars/Bar3", MainCanvas());
  bar.GetNode().SetAnchoredPosition({0, 400});
  // Each part with the change in y it should get when the bar moves to the top edge. Parts differ,
  // so the bar cannot simply be moved as a whole.
  const std::pair<Node*, float> shifts[]{
      {&bar.CustomBackground->GetNode(), -77}, {&bar.Avatar->GetNode(), -77},    {&bar.NickName->GetNode(), -80},
      {&bar.Points->GetNode(), -80},           {&bar.Progress->GetNode(), 30},   {bar.WinAnimation.Get(), -360},
      {bar.DisconnectedIndicator.Get(), -170}, {&bar.Trhopies->GetNode(), -190},
  };
  std::vector<Vec2> before;
  for (const auto& [node, shift] : shifts) before.push_back(node->AnchoredPosition());

  bar.LowerDown();
  // The repeated calls are the point: applied twice, the background would end up 154 lower instead
  // of 77.
  bar.LowerDown();
  bar.ShowUp(1);
  bar.ShowUp(1);
  Run(2);
  EXPECT_TRUE(bar.isUp);
  // Half a turn about x flips the background upside down for the top edge.
  EXPECT_EQ(bar.CustomBackground->GetNode().Rotation().x, 180);
  for (std::size_t part = 0; part < std::size(shifts); ++part) {
    const auto& [node, shift] = shifts[part];
    EXPECT_EQ(node->AnchoredPosition(), (before[part] + Vec2{0, shift})) << node->Name();
  }
}

TEST_F(PlayerBar, BubblesAndReactionsStayOnScreenAndOffTheOtherBarsAtEverySeat) {
  DealTable(*this, {.seats = 7});
  const Rect screen = Rect::Around({}, Stage::CanvasSize());
  const auto isOnScreen = [&](const Node& node) {
    // Both rectangles are upright, so two opposite corners on screen mean that the whole node is.
    return screen.Contains(node.CanvasBounds().Min()) && screen.Contains(node.CanvasBounds().Max());
  };
  const auto coversAnotherBar = [](const QXPlayerBar& bar, const Node& notice) {
    for (int slot = 0; slot < 7; ++slot) {
      // Told apart by address, so a notice may lie over its own bar.
      if (&Bar(slot) != &bar && Bar(slot).GetNode().CanvasBounds().Overlaps(notice.CanvasBounds())) return true;
    }
    return false;
  };
  for (int slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    QXPlayerBar& bar = Bar(slot);
    bar.ShowReaction(9);
    // Both ways of speaking share the bubble. Chat comes last, so its text is what the check after
    // the loop measures.
    for (const auto say : {&QXPlayerBar::SayCustom, &QXPlayerBar::Chat}) {
      (bar.*say)(std::string(200, 'w'));
      Run(0.3);
      EXPECT_TRUE(isOnScreen(bar.NotifyBubble->GetNode()));
    }
    // The widest chat line; only the scrolling text may be too wide to go beside a corner bar.
    EXPECT_FALSE(coversAnotherBar(bar, bar.NotifyBubble->GetNode()));
    EXPECT_TRUE(isOnScreen(bar.ReactionObject->Child(0)));
    EXPECT_FALSE(coversAnotherBar(bar, bar.ReactionObject->Child(0)));
    // The win animation is measured at each seat as well, while reaction and bubble are still up.
    bar.ToggleWinAnimation(true);
    EXPECT_FALSE(coversAnotherBar(bar, *bar.WinAnimation));
  }
  // All at once, the bubbles keep apart too.
  for (int slot = 0; slot < 7; ++slot) Bar(slot).Chat("Good luck, everyone!");
  Run(0.3);
  for (int slot = 0; slot < 7; ++slot) {
    for (int other = slot + 1; other < 7; ++other) {
      EXPECT_FALSE(
          Bar(slot).NotifyBubble->GetNode().CanvasBounds().Overlaps(Bar(other).NotifyBubble->GetNode().CanvasBounds()))
          << slot << " and " << other;
    }
  }
  // Long enough for the bubbles and the reactions to go away by themselves; the Ref to the last
  // reaction has turned empty.
  Run(8);
  EXPECT_FALSE(Shows("WWW"));
  EXPECT_FALSE(Bar(6).ReactionObject);
}

TEST_F(PlayerBar, TrophiesKeepClearOfTheOtherBarsAndTheirTrophiesAtEverySeatCount) {
  for (int seats = 2; seats <= kMaxSeats; ++seats) {
    SCOPED_TRACE(seats);
    TestTable table({.seats = seats});
    // Eight fill the row of medals, which makes it as wide as it gets.
    for (PlayerSession& seat : table.seats) seat.Throphies = 8;
    DealTable(*this, table);
    Run(2);
    for (int slot = 0; slot < seats; ++slot) {
      // Medals that touch read as one row.
      const Rect trophies = Bar(slot).Trhopies->GetNode().CanvasBounds().Grown(Metrics::SmallGap);
      for (int other = 0; other < seats; ++other) {
        if (other == slot) continue;
        EXPECT_FALSE(trophies.Overlaps(Bar(other).Plate->GetNode().CanvasBounds())) << slot << " on " << other;
        // Both orders of a pair come up, so each row is tested once with the gap added around it.
        EXPECT_FALSE(trophies.Overlaps(Bar(other).Trhopies->GetNode().CanvasBounds())) << slot << " and " << other;
      }
    }
    // Leaves the match, so that the next number of seats is dealt into a new scene.
    Stage::LoadScene(SceneIndex::kMenu);
    RunFrames(2);
  }
}

TEST_F(PlayerBar, IgnoresUnknownReactionsAndNeverDriftsFromShaking) {
  DealTable(*this);
  QXPlayerBar& bar = Bar(2);
  bar.ShowReaction(0);
  // Stays set as long as this very node lives, which shows that the unknown indices -1 and 10, one
  // on either side of the range, did not replace the reaction.
  const Ref<Node> shown = bar.ReactionObject;
  const Vec2 rest = bar.GetNode().LocalPosition();
  for (const int index : {-1, 10}) {
    bar.ShowReaction(index);
    // The second shake comes 0.2 s after the first. A bar that took its momentary place for its
    // rest place would end up somewhere else.
    bar.BombNotify();
    Run(0.2);
  }
  Run(1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(bar.GetNode().LocalPosition(), rest);
  EXPECT_LT(Distance(bar.Plate->GetNode().CanvasPosition(), bar.GetNode().CanvasPosition()), 0.01f);
}

TEST_F(PlayerBar, TheNameThrowsAndOnlyTheMasterKicksABot) {
  DealTable(*this);
  Press(Bar(2).NickName->GetNode());
  EXPECT_THAT(Sent("ThrowTomato"), ElementsAre(Lines{"2"}));

  GameScene::SeatAt(2)->Avatar = kBotAvatar;
  // The master goes first and sends the one Kick. The second round offers the same menu entry to
  // somebody else, and the list must not have grown.
  for (const bool isMaster : {true, false}) {
    if (!isMaster) Connection::MyLobby->MasterPlayerID = "someone";
    Press(Bar(2).Avatar->GetNode());
    Run(0.5);
    Press("KICK");
    Run(0.5);
    EXPECT_THAT(Sent("Kick"), ElementsAre(Lines{GameScene::SeatAt(2)->PlayerID}));
  }
}

TEST_F(PlayerBar, OneEscapeClosesTheKickMenuAndNothingElse) {
  DealTable(*this);
  GameScene::SeatAt(2)->Avatar = kBotAvatar;
  Press(Bar(2).Avatar->GetNode());
  Run(0.5);
  PressKey(Key::Escape);
  // Long enough for a console opened by the same key press to show up.
  Run(1.5);
  EXPECT_FALSE(Stage::Find<QXDropDown>());
  EXPECT_FALSE(Stage::Find<GameConsoleWindow>()) << "the pause console";
  PressKey(Key::Escape);
  Run(0.5);
  EXPECT_TRUE(Stage::Find<GameConsoleWindow>());
}

TEST_F(PlayerBar, ALongPressOpensTheReactionsAndAShortOneClosesThemOrOpensTheQuickChat) {
  DealTable(*this);
  // The rows build on each other. The long press opens the reactions, the first short one just
  // closes them, and the second finds nothing open and brings up the quick chat.
  const struct {
    double seconds;
    bool reactions;
    bool quickChat;
  } presses[] = {{0.6, true, false}, {0.3, false, false}, {0.3, false, true}};
  for (const auto& [seconds, reactions, quickChat] : presses) {
    MoveTo(*Bar(0).ChatButton);
    Hold();
    Run(seconds);
    Release();
    Run(0.5);
    EXPECT_EQ(GameScene::instance->ChatReactionDialog->IsActive(), reactions);
    EXPECT_EQ(!Stage::FindAll<Playerbarchat>().empty(), quickChat);
  }
}

TEST_F(PlayerBar, ASplashStaysOnTheAvatarThatWasHit) {
  DealTable(*this);
  const bool ignored = false;
  Receive("ThrowTomato", {0, 2, 0, ignored, 1001});
  // Falls in the time when the splash is visible, before the thrower removes itself.
  Run(1.8);
  const Picture& splash = *Stage::FindAll<HandThrower>().at(0)->SpashSprites[1];
  EXPECT_TRUE(splash.IsActive());
  EXPECT_LT(Distance(splash.GetNode().CanvasPosition(), Bar(2).Avatar->GetNode().CanvasPosition()), 2);
}

TEST_F(PlayerBar, TheTimerEmptiesAndStaysUntilStopped) {
  DealTable(*this, {.rules = {{"TurnTime", "2"}}});
  QXPlayerBar& bar = Bar(1);
  bar.StartTicking();
  // Half of the two seconds set by TurnTime. After 2.5 s the fill stands at exactly 0, and the
  // empty ring stays until StopTicking.
  Run(1);
  EXPECT_NEAR(bar.Progress->FillAmount(), 0.5f, 0.02f);
  Run(1.5);
  EXPECT_EQ(bar.Progress->FillAmount(), 0);
  EXPECT_TRUE(bar.Progress->IsActive());
  bar.StopTicking();
  EXPECT_FALSE(bar.Progress->IsActive());
}

TEST_F(PlayerBar, ABotLeftAloneChatsComplainsAndThrowsAtOthers) {
  SignIn(*this);
  // Two bars without a match: a person at slot 0 and the bot at slot 1. The person is the one
  // possible target for a throw other than the bot itself.
  for (const int slot : {0, 1}) {
    const auto seat = std::make_shared<PlayerSession>();
    seat->Slot = slot;
    seat->PlayerID = slot == 0 ? "person" : "bot";
    seat->RealisticBot = slot == 1;
    Connection::PlayerSessions.Set(slot, seat);
    ResourceCache::Create<QXPlayerBar>("Bars/Bar0", MainCanvas()).Paint(seat);
  }
  // Coarse frames keep the 2400 simulated seconds down to 9600 steps.
  frameSeconds = 0.25f;
  // Renewed in each frame, as the run covers far more time than a single value would stay recent
  // for.
  FrameBegins.Add([](float) { Connection::LastHiTime = Moment::Now(); });
  Run(2400);
  EXPECT_THAT(BotActs("Chat"),
              testing::AllOf(testing::Contains("CAN I PLAY?!"), testing::Contains(testing::Ne("CAN I PLAY?!"))));
  EXPECT_THAT(BotActs("Throw"), testing::AllOf(testing::Not(IsEmpty()), Each("person")));
  for (const Lines& lines : Sent("BotInteraction")) EXPECT_EQ(lines.at(0), "bot");
}

TEST_F(PlayerBar, ABotGreetsANewcomerOnceAndNotDuringItsTurn) {
  QXPlayerBar& bot = DealWithBot();
  const auto newcomer = std::make_shared<PlayerSession>();
  bot.mySession->InsideBotTurn = true;
  // The message comes while the bot is connected but in its turn, so it goes unanswered. It must
  // not mark the newcomer as greeted either, or the second one would get no answer.
  bot.OnMessageFromPlayer(newcomer, "Hi!");
  bot.mySession->Disconnected = true;  // Keeps its whims out of the way.
  Run(7);
  EXPECT_THAT(BotActs("Chat"), IsEmpty());

  bot.mySession->InsideBotTurn = false;
  Run(6);
  // Connected just for the call, then cut off again, so what follows can be nothing but the answer
  // to this message.
  bot.mySession->Disconnected = false;
  bot.OnMessageFromPlayer(newcomer, "Hi!");
  bot.mySession->Disconnected = true;
  Run(7);
  EXPECT_THAT(BotActs("Chat"), ElementsAre(testing::AnyOf("HI!", "WELCOME!", "HAVE FUN!", "OI!")));
}

TEST_F(PlayerBar, ABotKeepsGrudgesAndAnswersOnlyBigDraws) {
  QXPlayerBar& bot = DealWithBot();
  const SeatPtr rival = GameScene::SeatAt(2);
  const auto provoke = [&](int cards) {
    bot.mySession->Disconnected = false;
    // Repeated because the answers vary by chance; sixty rounds make a bot that reacts at all very
    // likely to do so.
    for (int time = 0; time < 60; ++time) {
      bot.OnDrewCardsFromPlayer(rival->PlayerID, cards);
      bot.OnMessageFromPlayer(rival, "OMG, I'll win");
    }
    bot.mySession->Disconnected = true;
    Run(10);
  };
  provoke(3);
  // Draws of three cards get no answer, yet they are remembered: the rival already counts as the
  // rudest player.
  EXPECT_THAT(Sent("BotInteraction"), IsEmpty());
  EXPECT_EQ(bot.GetRudestPlayer(), rival->PlayerID);

  provoke(4);
  // From four cards on the bot reacts. Sixty provocations in a row still bring a single phrase,
  // while the throws all go to the rival.
  EXPECT_THAT(BotActs("Chat"), ElementsAre(testing::AnyOf("OMG", "WTH?!", "NO.", "LOL", "THANK YOU!")));
  EXPECT_THAT(BotActs("Throw"), testing::AllOf(testing::Not(IsEmpty()), Each(rival->PlayerID)));
}

}  // namespace
}  // namespace kib
