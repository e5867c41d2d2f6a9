/*
 * Drives the screen of the player's own lobby, with the test itself playing the server. The
 * fixture enters a lobby of three sample players and keeps its state in a local stamp; a test
 * edits the stamp and then reports it, and until that report the screen knows nothing of the edit.
 * Presses go the other way and become messages, which the tests read back from a list that grows
 * until it is cleared. Frames or seconds are run between steps so that layout, animations and
 * delays can take effect.
 */
#include "base/base64.hpp"
#include "base/text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/introduce_draw_to_match.hpp"
#include "lobby/special_cards_content.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class OwnLobbyTest : public ClientTest {
 protected:
  void SetUp() override {
    StartAtMenu(*this);
    screen = EnterLobby(*this, lobby);
  }

  void Report() { ReportLobby(*this, lobby); }
  Node& Rule(std::string_view key) { return ScrollTo(*screen, screen->propsTransform->Child(key)); }
  CreateAvatarItem& Slot(int index) { return *screen->PlayerBars[index]; }
  bool Speaks(int slot) { return Slot(slot).MessageContent->IsActiveInScene(); }

  LobbyGameStamp lobby = SampleLobby(3);
  Ref<CreateLobbyContent> screen;
};

TEST_F(OwnLobbyTest, TheCardPileAlertSitsBelowTheListAndTheListTakesTheRoomBackWhenItGoes) {
  const auto list = [&] { return screen->Scroll->GetNode().CanvasBounds(); };
  const Rect full = list();
  lobby.CardPileChanged = true;
  Report();
  RunFrames(1);
  ASSERT_TRUE(screen->CardPileChangedAlert->IsActiveInScene());
  EXPECT_FALSE(screen->CardPileChangedAlert->CanvasBounds().Overlaps(list()));

  lobby.CardPileChanged = false;
  Report();
  RunFrames(1);
  EXPECT_EQ(list().height, full.height);
}

TEST_F(OwnLobbyTest, ASwitchKeepsThePlayersChoiceUntilTheRulesChangeOrItIsRefused) {
  const UIRadioButton& flip = *Rule("Flip").FindBelow<UIRadioButton>();
  Press(Rule("Flip"));
  EXPECT_THAT(Sent("PropertyChange"), ElementsAre(Lines{"Flip", "1"}));
  // The stamp still lacks the flip, so this report carries the old rule, and the switch must not
  // fall back because of it. After the refusal the same report does uncheck it.
  Report();
  EXPECT_TRUE(flip.buttonChecked);
  Receive("PropertyChange", {false, "NotMaster"});
  Report();
  EXPECT_FALSE(flip.buttonChecked);

  // Without this, the line sent by the first press would still be in the list. Turning the screen
  // off and on then starts its first second anew, in which a press sends nothing.
  ClearSent();
  screen->SetActive(false);
  screen->SetActive(true);
  Press(Rule("Flip"));
  EXPECT_THAT(Sent("PropertyChange"), IsEmpty()) << "in the first second";
}

TEST_F(OwnLobbyTest, OnlyADraggedSliderIsReportedAndItSnapsToItsStep) {
  const UISlider& score = *screen->Sliders[CreateLobbyContent::kWinScore];
  Rule("WinScore");
  // The pointer is held down away from the slider while the server's value arrives, and that must
  // not pass for a drag. 205 is shown as it came, unrounded; the later drag sends the rounded 300.
  MoveTo(Vec2{-900, 0});
  Hold();
  lobby.Properties.Set("WinScore", "205");
  Report();
  Release();
  EXPECT_EQ(score.display->Text(), "205 POINTS");
  EXPECT_THAT(Sent("PropertyChange"), IsEmpty());

  Drag(score.GetNode(), score.GetNode().CanvasPosition() + Vec2{60, 0});
  EXPECT_THAT(Sent("PropertyChange"), ElementsAre(Lines{"WinScore", "300"}));
}

TEST_F(OwnLobbyTest, AHeldSliderCatchesUpOnceItIsLetGo) {
  const UISlider& score = *screen->Sliders[CreateLobbyContent::kWinScore];
  Rule("WinScore");
  MoveTo(score.slider->GetNode());
  Hold();
  // Unless the slider really has the pointer, the unchanged value below would prove nothing. The
  // 150 is passed over during the hold, and the report after the release brings it in.
  ASSERT_TRUE(score.slider->IsPressed());
  const float held = score.slider->Value();
  lobby.Properties.Set("WinScore", "150");
  Report();
  EXPECT_EQ(score.slider->Value(), held);
  Release();
  Report();
  EXPECT_EQ(score.slider->Value(), 150);
}

/// The labels below `node`, but not below `skipped`, that say one of `texts`.
std::vector<std::string> Saying(const Node& node, const std::vector<std::string>& texts,
                                const Node* skipped = nullptr) {
  std::vector<std::string> found;
  // Returning here leaves out the skipped node together with everything below it. A null skipped
  // matches no node, so the whole tree is searched.
  if (&node == skipped) return found;
  if (const auto* label = node.TryGet<Label>(); label && std::ranges::count(texts, label->Text())) {
    found.push_back(label->Text());
  }
  for (const Node* child : node.Children())
    std::ranges::move(Saying(*child, texts, skipped), std::back_inserter(found));
  return found;
}

TEST_F(OwnLobbyTest, AChangeOfLanguageRewritesEveryCaptionOfTheScreen) {
  // Looks the text up at the time of the call: English before the new language is parsed, the
  // made-up Spanish after it. The counter takes its number from the cards now active, the others
  // from their own entry.
  const auto shown = [&](const LobbyCaption& caption) {
    const bool counter = caption.key == "CLC_SPECIAL_CARDS_COUNTER";
    return Translator::Get(caption.key, counter ? screen->SpecialCardsContent_->ActiveCards : caption.number);
  };
  std::vector<std::string> english;
  for (const LobbyCaption& caption : kLobbyCaptions) {
    if (!caption.key.empty()) english.push_back(shown(caption));
  }
  std::string spanish;
  // Every text gets the prefix es, so no translation equals the English text it came from, and a
  // caption left behind is caught by the search for the old texts.
  for (const auto& [key, text] : Translator::Texts) spanish += key + "=es " + text + "\n";
  Translator::ForceReload = true;
  Translator::ParseLanguage(spanish);

  // The special-card panel names the cards as it did when it was made.
  EXPECT_THAT(Saying(screen->GetNode(), english, &screen->SpecialCardsContent_->GetNode()), IsEmpty());
  for (std::size_t place = 0; place < kLobbyCaptions.size(); ++place) {
    const LobbyCaption& caption = kLobbyCaptions[place];
    if (caption.key.empty()) continue;
    const Ref<Label>& label = screen->TextsForTranslation[place];
    ASSERT_TRUE(label) << caption.key;
    EXPECT_THAT(Saying(screen->GetNode(), {label->Text()}), Not(IsEmpty())) << caption.key;
    EXPECT_EQ(label->Text(), shown(caption)) << caption.key;
  }
}

TEST_F(OwnLobbyTest, TheTurnTimeAndHandHintsEndInTheirUsualValueBesideTheSlidersOwn) {
  lobby.Properties.Set("TurnTime", "25");
  lobby.Properties.Set("CardCount", "9");
  Report();
  struct Case {
    const char* rule;
    const char* value;
    const char* sentence;
    const char* usual;
  };
  const Case cases[] = {
      {"TurnTime", "25 SECONDS", "WHEN YOUR TIME RUNS OUT, YOU DRAW AND THE TURN ENDS. USUALLY", "10 SECONDS"},
      {"CardCount", "9 CARDS", "THE CARDS THAT EACH PLAYER IS DEALT. USUALLY", "7 IN HAND"},
  };
  for (const Case& test : cases) {
    Node& tile = Rule(test.rule);
    EXPECT_EQ(tile.FindBelow<UISlider>()->display->Text(), test.value);
    const Node* line = Extensions::FindDeepChild(tile, "Hint");
    ASSERT_TRUE(line) << test.rule;
    ASSERT_EQ(line->ChildCount(), 2);
    const Node& sentence = line->Child(0);
    const Node& usual = line->Child(1);
    EXPECT_EQ(sentence.Get<Label>().Text(), test.sentence);
    EXPECT_EQ(usual.Get<Label>().Text(), test.usual);
    const Rect before = sentence.CanvasBounds();
    EXPECT_NEAR(usual.CanvasBounds().y, before.y, 1) << test.rule << " on one line";
    EXPECT_GT(usual.CanvasBounds().x, before.x + before.width) << test.rule;
  }
}

TEST_F(OwnLobbyTest, SliderUnitsFollowEveryChangeOfLanguage) {
  for (const std::string unit : {"PUNTOS", "PUNKTE"}) {
    Translator::Texts["POINTS_COUNTER"] = "%1 " + unit;
    screen->TranslateLayout();
    EXPECT_EQ(screen->Sliders[CreateLobbyContent::kWinScore]->display->Text(), "100 " + unit);
  }
}

// The text soon cannot be read as a number of seconds. Each of the two reports records an error,
// so the first failure neither stops the polling nor marks the rule as dealt with.
TEST_F(OwnLobbyTest, ABrokenRuleIsRecordedAndPaintedAgainWithTheNextPoll) {
  lobby.Properties.Set("TurnTime", "soon");
  Report();
  Report();
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(OwnLobbyTest, TheFifthPlayerOpensTheSecondRow) {
  // Five players move the rules by 310, from -2298 to -2608, and the step to one player shows that
  // they move back. Slot 7 appears although only five are seated, so the second row opens as a
  // whole.
  for (const auto& [players, y] : {std::pair{4, -2298.0f}, {5, -2608.0f}, {1, -2298.0f}}) {
    lobby = SampleLobby(players);
    Report();
    EXPECT_EQ(screen->propsTransform->AnchoredPosition().y, y);
    EXPECT_EQ(Slot(7).IsActive(), players > 4);
    EXPECT_EQ(Shows("Theo"), players > 1);
  }
}

TEST_F(OwnLobbyTest, TheCopiedLinkKeepsTheCodesCaseAndNamesTheInviterByIdAlone) {
  // The account is given an address before the reference is made, so that its absence from the
  // decoded text means something: the player id is followed by zeros. Decoding undoes the percent
  // signs first, then the Base64.
  Connection::MyAccount->SetProperty("IP", "203.0.113.7");
  const std::string reference = CreateLobbyContent::GetMyRefData();
  EXPECT_EQ(screen->LobbyInviteLinkText->Text(), "HTTPS://KIB.EXAMPLE/INVITE/K7QP2&i=" + reference);
  Press("Copy link");
  EXPECT_EQ(ThisDevice().Clipboard(), "https://kib.example/invite/k7Qp2&i=" + reference);
  EXPECT_EQ(FromBase64(PercentDecode(reference)), Connection::MyAccount->PlayerID + ";0.0.0.0");
}

TEST_F(OwnLobbyTest, NewcomersGreetOnceAndOnlyGreetingsWave) {
  EXPECT_TRUE(Speaks(1) && Slot(1).WavingHand);
  EXPECT_FALSE(Speaks(0) || Speaks(2));
  // A temporary lobby of one empties slot 1, and the fixture's own stamp then seats the same guest
  // again. The guest has greeted already and stays silent.
  ReportLobby(*this, SampleLobby(1));
  Report();
  EXPECT_FALSE(Speaks(1));

  screen->OnGameChat("guest-1002", "WELCOME!");
  EXPECT_TRUE(Speaks(1) && !Slot(1).WavingHand);
  screen->OnGameChat("guest-1002", "BYE!");
  EXPECT_TRUE(Slot(1).WavingHand);
  screen->OnGameChat("guest-1002", "<b>gg</b> <3");
  EXPECT_EQ(Slot(1).MessageContent->FindBelow<Label>()->PlainText(), "<B>GG</B> <3");
  Run(6);
  EXPECT_FALSE(Speaks(1) || Slot(1).WavingHand);
}

TEST_F(OwnLobbyTest, TeamsCycleAndImpossibleNumbersShowNothing) {
  lobby = SampleLobby(5);
  lobby.Properties.Set("TeamPlay", "1");
  // The sample for five must be in place first, since the fixture's lobby has no player at index
  // 4. Team 9 and avatar -3 leave that slot without a team panel or a wave.
  lobby.Players[4]->SetProperty("Team", "9");
  lobby.Players[4]->Avatar = -3;
  Report();
  EXPECT_FALSE(Slot(4).SwitchTeamPanel->IsActive() || Slot(4).WavingHand);
  Press("Slot0/Team");
  Press("Slot3/Team");
  EXPECT_THAT(Sent("ChangeTeam"), ElementsAre(Lines{"ann-1001", "1"}, Lines{"guest-1004", "0"}));
}

TEST_F(OwnLobbyTest, TheSlotMenuChatsKicksBotsAndOpensProfiles) {
  const auto choose = [this](std::string_view menu, std::string_view entry) {
    Press(menu);
    Run(0.5);
    Press(entry);
    Run(0.5);
  };
  Run(5);
  choose("Slot0/Menu", "LET'S GO!");
  EXPECT_THAT(Sent("GameChat"), ElementsAre(Lines{"LET'S GO!"}));
  choose("Slot2/Menu", "Kick");
  EXPECT_THAT(Sent("Kick"), ElementsAre(Lines{"guest-1003"}));
  Connection::LastSimpleProfileRequestTime = {};
  Press("Slot1/Menu");
  EXPECT_EQ(Sent("ShowSimpleProfile").size(), 1);
}

TEST_F(OwnLobbyTest, ALonelyNewcomerGetsOneBotUnlessThereIsAPassword) {
  Connection::MyAccount->SetProperty("XP", "499");
  Connection::MyAccount->Wins = 0;
  lobby = SampleLobby(1);
  for (const bool passworded : {false, true}) {
    screen->SetActive(false);
    screen->SetActive(true);
    Report();
    Run(9);
    EXPECT_THAT(Sent("LobbyAddBot"), IsEmpty());
    // Set nine seconds into the wait, so a password that arrives late still keeps the bot out.
    // Without one, exactly one bot is asked for in the 21 seconds of the two runs.
    lobby.Passworded = passworded;
    Report();
    Run(12);
    EXPECT_EQ(Sent("LobbyAddBot").size(), passworded ? 0 : 1);
    ClearSent();
  }
}

TEST_F(OwnLobbyTest, TheCardPileWindowWaitsForThePollAndEndsItsMuffling) {
  const CardPileTuneWindow& window = *screen->CardTuneWindow;
  screen->OpenCardPileClicked();
  // A poll that comes while the pointer is down does not fill the window, and the spinner stays;
  // the one after the release does.
  Hold();
  Report();
  EXPECT_TRUE(window.Spinner->IsActive());
  Release();
  Report();
  EXPECT_TRUE(Shows("72 cards"));
  Press(window.ValueList[1].slider->GetNode());
  EXPECT_THAT(Sent("PropertyChange"), ElementsAre(Lines{"CardPile_Zeros", "5"}));

  PressKey(Key::Escape);
  RunUntil([&] { return !window.IsActive(); });
  screen->OpenCardPileClicked();
  RunFrames(2);
  EXPECT_EQ(window.ValueList.size(), 22);
  EXPECT_TRUE(SoundSystem::BehindTheCourtainEffect);
  // Destroying the window while it is open skips the usual closing, yet the muffling must end with
  // it.
  window.GetNode().Destroy();
  RunFrames(1);
  EXPECT_FALSE(SoundSystem::BehindTheCourtainEffect);
}

TEST_F(OwnLobbyTest, SpecialCardsFlipAtOnceAndAreCountedFromTheServersRules) {
  screen->OpenSpecialCards();
  Run(0.5);
  Press("WildDouble");
  Press("WildBomb");
  // No report comes between the two presses, yet the second sends 0: the card flips from what it
  // shows, not from the server's last rules.
  Press("WildBomb");
  EXPECT_THAT(Sent("PropertyChange"),
              ElementsAre(Lines{"WildDouble", "0"}, Lines{"WildBomb", "1"}, Lines{"WildBomb", "0"}));
  lobby.Properties.Set("WildDouble", "0");
  Report();
  PressKey(Key::Escape);
  RunUntil([&] { return !screen->SpecialCardsContent_->IsActive(); });
  EXPECT_EQ(screen->SelectedSpecials->Text(), Translator::Get("CLC_SPECIAL_CARDS_COUNTER", 2));
  EXPECT_TRUE(Shows("Theo"));
}

TEST_F(OwnLobbyTest, ClosingTheSpecialCardsBringsBackTheTeamsButNeverAnEarlierLobby) {
  lobby.Properties.Set("TeamPlay", "1");
  Report();
  screen->OpenSpecialCards();
  screen->CloseSpecialCards();
  EXPECT_TRUE(Slot(1).SwitchTeamPanel->IsActiveInScene());

  screen->OpenSpecialCards();
  // Leaves with the card panel still open. In the next lobby slot 1 must be running, so that its
  // empty account means no player rather than a slot that never woke.
  screen->SetActive(false);
  VokGame::instance->mainMenu->LobbiesToLobby();
  Run(1);
  EXPECT_TRUE(Slot(1).IsRunning());
  EXPECT_FALSE(Slot(1).Account);
}

TEST_F(OwnLobbyTest, DrawToMatchIntroducesItselfOnceWithTheRuleOnAndOff) {
  Press(Rule("Draw2Match"));
  const Ref<IntroduceDrawToMatch> intro = Stage::Find<IntroduceDrawToMatch>();
  RunUntil([&] { return intro->TableAnimator->IsPlaying(IntroduceDrawToMatch::kRuleOnClip); });
  RunUntil([&] { return intro->TableAnimator->IsPlaying(IntroduceDrawToMatch::kRuleOffClip); });
  Press("OK");
  RunUntil([&] { return !intro; });
  Press(Rule("Draw2Match"));
  EXPECT_FALSE(Stage::Find<IntroduceDrawToMatch>());
}

}  // namespace
}  // namespace kib
