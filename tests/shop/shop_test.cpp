/*
 * Plays through the shop: signs in, loads the scene, feeds it server messages and then presses
 * rows, tabs and dialog buttons. Presses send requests, and marks, prices and coins change when
 * the answer arrives, so tests check what was sent separately from what is shown. Enter stops
 * before the item list arrives, Open goes on to deliver it, and both put the account at level 3.
 */
#include <map>

#include "catalogue/props.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "services/resource_cache.hpp"
#include "services/windows/message_box.hpp"
#include "shop/appearance_window.hpp"
#include "shop/card_cover_content.hpp"
#include "shop/media/external_downloader.hpp"
#include "shop/rows/row_kinds.hpp"
#include "shop/rows/shop_row.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/drawn_inks.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Shop : public ClientTest {
 protected:
  void Enter() {
    SignIn(*this);
    Files().Write("Audio/VokSounds/VokSoundsPack.mp3", MakeWav(8));
    Connection::MyAccount->LevelFromPoints = 3;
    Stage::LoadScene(SceneIndex::kShop);
    RunFrames(2);
  }
  void Open(const std::string& owned = "0") {
    Enter();
    Receive("LoadShopItems", {owned});
    Run(1);
  }
  void Answer(std::string_view button) {
    Press(button);
    // A box takes time to close, and until it is gone the next press could meet it instead of a
    // row.
    RunUntil([] { return !MessageBox::Exists(); });
  }

  static AppearanceWindow& Window() { return *AppearanceWindow::o; }
  static ShopRow& Card(int index) { return Window().CardStyleContent->Child(std::to_string(index)).Get<ShopRow>(); }
};

TEST_F(Shop, ListsEventItemsOnlyToOwnersAndRemembersWhatWasSeen) {
  Enter();
  Press("Sounds");
  EXPECT_EQ(Window().SoundsContent->ChildCount(), 0);

  // The two malformed lines are passed over. The third makes card 40 appear, which is listed for
  // owners alone, while 41 stays out.
  Receive("LoadShopItems", {"Cards,many\nCards\nCards,40\n"});
  Run(1);
  EXPECT_FALSE(Window().CardStyleContent->FindChild("41"));
  // The row exists but lies below the visible part, so its text is off until the list is scrolled.
  EXPECT_FALSE(Card(40).NameText->IsActive());
  Window().TabContents[0]->Get<ScrollView>().ScrollToBottom();
  Run(0.3);
  EXPECT_TRUE(Card(40).NameText->IsActive());

  for (const char* tab : {"Badges", "Cards", "Chat"}) Press(tab);
  EXPECT_EQ(Window().TabTexts[1]->Text(), "<b>CHAT</b>");
  Press("Chat");
  EXPECT_EQ(Window().TabTexts[1]->Text(), "CHAT");
  EXPECT_EQ(Window().TitleText->Text(), "CHAT");

  Press("Close");
  RunUntilScene(SceneIndex::kReset);
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
  const std::string seen = Settings().GetString("SeenStoreItems");
  // Each entry carries a slash on both sides, so a search for /Cards_4/ cannot hit Cards_40.
  // Sounds was opened while still empty and therefore leaves no entry.
  EXPECT_THAT(seen, testing::StartsWith("/Cards_0//Cards_1/"));
  EXPECT_THAT(seen, HasSubstr("/Cards_40//Badges_-1/"));
  EXPECT_THAT(seen, Not(HasSubstr("Sounds")));
}

TEST_F(Shop, EveryChatStyleIsShownInItsOwnColours) {
  Open("Chat,18\nChat,19");
  Press("Chat");
  const std::map<int, std::pair<const char*, const char*>> inks = {
      {0, {"#717171FF", "#9A9A9AFF"}},  {1, {"#FFFFFFFF", "#FFFFFFFF"}},  {2, {"#FFFFFFFF", "#FFFFFFFF"}},
      {3, {"#FFFFFFFF", "#FFFFFFFF"}},  {4, {"#FFFFFFFF", "#FFFFFFFF"}},  {6, {"#FFFFFFFF", "#FFFFFFFF"}},
      {7, {"#FFFFFFFF", "#FFFFFFFF"}},  {8, {"#FFFFFFFF", "#FFFFFFFF"}},  {9, {"#FFFFFFFF", "#FFFFFFFF"}},
      {10, {"#717171FF", "#9A9A9AFF"}}, {11, {"#FFFFFFFF", "#FFFFFFFF"}}, {12, {"#FFFFFFFF", "#FFFFFFFF"}},
      {13, {"#FFFFFFFF", "#FFFFFFFF"}}, {14, {"#FFFFFFFF", "#FFFFFFFF"}}, {15, {"#FFFFFFFF", "#FFFFFFFF"}},
      {16, {"#FFFFFFFF", "#FFFFFFFF"}}, {17, {"#717171FF", "#9A9A9AFF"}}, {18, {"#FFFFFFFF", "#FFFFFFFF"}},
      {19, {"#FFFFFFFF", "#FFFFFFFF"}},
  };
  std::vector<int> shown;
  for (Node* row : Window().ChatBarContent->Children()) {
    auto* style = row->TryGet<ChatBarSchemeItem>();
    if (!style) continue;
    // Throws for a style that the table does not name, so a new style fails here until its colours
    // are added.
    const auto& [name, line] = inks.at(style->MyItem.Index);
    EXPECT_THAT(DrawnInks(*style->Nick), ElementsAre(name)) << style->MyItem.Name;
    EXPECT_THAT(DrawnInks(*style->Message), ElementsAre(line)) << style->MyItem.Name;
    shown.push_back(style->MyItem.Index);
  }
  EXPECT_EQ(shown.size(), inks.size());
}

TEST_F(Shop, SelectsRefusesOrAsksByLevelOwnershipAndCoins) {
  Open("Cards,7");
  // At level 3 this card is one level out of reach. Card 6 costs 5 coins: with 4 the box asks for
  // 1 more, with 5 it offers the purchase.
  Press(Card(4).GetNode());
  RunUntilShown("unlocks at level 4");
  Answer("No");
  Connection::MyAccount->SetProperty("Coins", "4");
  Press(Card(6).GetNode());
  RunUntilShown("you need 1 more");
  Answer("No");
  Connection::MyAccount->SetProperty("Coins", "5");
  Press(Card(6).GetNode());
  Answer("Cancel");
  EXPECT_THAT(Sent("UseStoreItem"), IsEmpty());

  // Card 3 is open at this level and 7 is owned, so both are sent at once. Card 6 opens a box and
  // is sent after Buy.
  for (const int index : {3, 7, 6}) Press(Card(index).GetNode());
  Answer("Buy");
  EXPECT_THAT(Sent("UseStoreItem"), ElementsAre(Lines{"Cards", "3"}, Lines{"Cards", "7"}, Lines{"Cards", "6"}));
  // No answer has come yet, so the mark is still on card 0 and the price of 6 still shows.
  EXPECT_TRUE(Card(0).CheckMark->IsActive() && Card(6).paidPanel->IsActive());
}

TEST_F(Shop, OnlyTheServersAnswersMoveTheMarkAndTheCoins) {
  Open();
  // This answer brings no balance, so 7 becomes owned and the coins stay at 120.
  Receive("BuyItemRequest", {true, "AlreadyBought", "Cards", 7});
  EXPECT_TRUE(AppearanceWindow::IsItemBought("Cards", 7));
  EXPECT_EQ(Window().CoinsText->Text(), "120");

  Receive("BuyItemRequest", {true, "Bought", "Cards", 6, 115});
  // The index belongs to another kind of item and must not move the mark to card 1.
  Receive("UseStoreItem", {true, "CardColors", 1});
  Run(0.3);
  EXPECT_EQ(Window().CoinsText->Text(), "115");
  EXPECT_TRUE(Card(6).CheckMark->IsActive());
  EXPECT_FALSE(Card(7).CheckMark->IsActive() || Card(7).paidPanel->IsActive() || Card(1).CheckMark->IsActive());

  Receive("UseStoreItem", {false, "NotExist"});
  RunUntilShown("no longer in the shop");
}

TEST_F(Shop, AnEffectPreviewEndsByTimePressOrEscape) {
  Open();
  Press("WinnerEffect");
  const Action endings[] = {[&] { Run(5); }, [&] { Hold(), Release(); }, [&] { PressKey(Key::Escape); }};
  for (const Action& end : endings) {
    Press("Preview");
    // During a preview the window is scaled to zero, and each ending must bring it back to 1.
    EXPECT_EQ(Window().GetNode().Scale().x, 0);
    end();
    RunFrames(3);
    EXPECT_EQ(Window().GetNode().Scale().x, 1);
  }
  Window().WinnerItemPreviewClicked({.Index = 99});
  EXPECT_EQ(Window().GetNode().Scale().x, 1);
  EXPECT_THAT(Sent("UseStoreItem"), IsEmpty());
  // Still 0, so the Escape that ended the preview did not close the shop as well. The next one
  // does.
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 0);
  PressKey(Key::Escape);
  RunUntilScene(SceneIndex::kReset);
}

TEST_F(Shop, ASecondSoundPreviewCutsOffTheFirst) {
  Open();
  Press("Sounds");
  Run(0.3);
  platform.fakeAudio.played.clear();
  Press("Content/0/Preview");
  Press("Content/2/Preview");
  Run(2);
  std::vector<float> starts;
  for (const auto& sound : platform.fakeAudio.played) starts.push_back(sound.options.start);
  // Three starts are expected within the two seconds. A part left over from the first preview
  // would add one more.
  EXPECT_THAT(starts, ElementsAre(2, 3.7f, 4.6f));
}

TEST_F(Shop, ALoginKeepsTheKeyAndARunningMatchIsRejoined) {
  Open();
  VokAccount account = *Connection::MyAccount;
  account.Token.clear();
  account.SetProperty("MutedPlayers", FormatIdList({77}));
  Receive("Login", {1, account.Serialize(false), "", 1, "0", false, "0", 1, "", "0"});
  // The account in the answer had an empty token, which must not overwrite the stored key. The
  // muted player shows that the rest of the account was taken over.
  EXPECT_EQ(Settings().GetString(SettingKey::kPlayerKey), "the key of Ann");
  EXPECT_THAT(Connection::MyAccount->MutedPlayers, ElementsAre(77));
  EXPECT_EQ(Props::MaxMMPlayers, 2);
  EXPECT_TRUE(Connection::IsAdmin);

  Receive("JoinRoom", {"1", "", TestTable().LobbyText()});
  EXPECT_TRUE(GameScene::Rejoining);
  RunUntilScene(SceneIndex::kMatch);
}

TEST_F(Shop, AnUnknownAccountCanStartAnewWithNoMenuLoaded) {
  Open();
  Receive("Login", {0});
  Press("New profile");
  RunUntilScene(SceneIndex::kReset);
  EXPECT_FALSE(Settings().HasKey(SettingKey::kPlayerKey));
}

TEST_F(Shop, APurchaseOutlastsTheLoginAndShowsInTheNextMatch) {
  LocalHosts hosts(*this);
  // After the login and the file check, open boxes are closed one by one, with a second for each,
  // so that they cannot get in the way of the next press.
  const auto waitForMenu = [&] {
    RunUntil([] { return VokGame::instance && Connection::instance && Connection::instance->LoggedIn; });
    RunUntil([] { return ExternalDownloader::Completed; }, 60);
    Run(1);
    while (MessageBox::Exists()) Stage::Find<MessageBox>()->Destroy(), Run(1);
  };
  const auto visit = [&](const Action& shopping) {
    Press("Shop");
    RunUntilScene(SceneIndex::kShop);
    Run(2);
    shopping();
    Press("Close");
    RunUntilScene(SceneIndex::kReset);
    waitForMenu();
  };
  StartClient(*this);
  Type("Bob");
  Press("Continue");
  Press("Avatar 7");
  waitForMenu();

  visit([&] {
    Press(Card(8).GetNode());
    Answer("Buy");
    RunUntil([] { return Card(8).CheckMark->IsActive(); });
    // Choosing card 0 again moves the mark away from 8, so the missing price on the second visit
    // comes from ownership and not from the selection. Each choice waits for the server's answer
    // before the next step.
    Press(Card(0).GetNode());
    RunUntil([] { return Card(0).CheckMark->IsActive(); });
  });
  visit([&] {
    EXPECT_FALSE(Card(8).paidPanel->IsActive());
    Press(Card(8).GetNode());
    RunUntil([] { return Card(8).CheckMark->IsActive(); });
  });

  VokGame::instance->Menu_CreateGame();
  Run(3);
  VokGame::instance->SendStartRequest(true);
  RunUntilScene(SceneIndex::kMatch);
  RunUntil([] { return Connection::PlayerSessions.Contains(Connection::MySessionSlot); }, 60);
  EXPECT_EQ(Connection::PlayerSessions.At(Connection::MySessionSlot)->CardSkin, 8);
}

TEST_F(Shop, TheBackChooserWrapsAroundAndFinishesOnlyTheLastFlip) {
  StartServices(*this);
  // The chooser starts at back 0 in spite of the stored 11: one step back and two forward end at
  // back 1.
  Settings().SetInt("CoverSkin", 11);
  auto& chooser = ResourceCache::Create<CardCoverContent>("CardCoverContent", MainCanvas());
  Press("Previous");
  EXPECT_EQ(chooser.UnlocksFrom->Text(), "15");
  // The text changes with the press and the picture later in the flip, so back 0 is still on show.
  EXPECT_EQ(chooser.CardImage->GetSprite(), CardCoverContent::BuiltInBack(0));

  Press("Next");
  Press("Next");
  Run(1);
  EXPECT_EQ(chooser.UnlocksFrom->Text(), "3");
  EXPECT_EQ(chooser.CardImage->GetSprite(), CardCoverContent::BuiltInBack(1));
  // Three flips were started with no wait between them. Rotation 0 and scale 1 show that nothing
  // was left halfway.
  EXPECT_EQ(chooser.CardImage->GetNode().Rotation().y, 0);
  EXPECT_EQ(chooser.StackPanel->Scale().x, 1);
}

}  // namespace
}  // namespace kib
