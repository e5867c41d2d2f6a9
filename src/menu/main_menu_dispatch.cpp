/*
 * Routes button titles and the Escape key to the action that fits the menu's current state. A
 * click arrives as translated text, is compared with translation keys, and then swaps the button
 * set, opens a window or starts a game or screen change. Escape works from front to back:
 * tournament, lobby search, coins panel, overlay windows, player profile, chat and lobby windows,
 * and last the screen named by content. One press deals with one layer, so a step that has acted
 * must return or report true, or the same press would reach the layer behind it.
 */
#include "engine/scene/stage.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/presets_window.hpp"
#include "lobby/special_cards_content.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "menu/adverts/ad_blocked_canvas.hpp"
#include "menu/adverts/my_mobile_ads.hpp"
#include "menu/adverts/rewarded_video_wait_box.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "shop/media/external_downloader_indicator.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/gotafriend_message.hpp"
#include "social/messages/private_messages_window.hpp"
#include "social/qx_find_friend.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"

namespace kib {
namespace {

constexpr float kMenuClickPitch = 1.2f;

void OfferAdvert() { MyMobileAds::ShowInterstitialAd(false); }

// Offers two ways on: cancel, or a rewarded video requested with the kQuickMatch purpose. The box
// is destroyed before the request, so it does not stay up behind the advert.
void ShowNoCoinsBox() {
  MessageBox& box = MessageBox::Create();
  box.ShowMessage(Translator::Get("TITLE_NO_COINS"), Translator::Get("QUICK_GAME_NOCOINS_MESSAGE"), std::nullopt,
                  Translator::Get("BTN_CANCEL"));
  box.NoButton->OnClick.Add(Bind(box, &MessageBox::Destroy));
  box.AppendButton(Translator::Get("BTN_UNLOCK_WITH_AD"), "#d457d6").OnClick.Add(box, [&box] {
    box.Destroy();
    Connection::RequestRewardedVideoAd(RewardedVideoWaitBox::kQuickMatch);
  });
}

std::vector<std::string> FriendTitles() {
  return {Translator::Get("TITLE_INVITE_FRIENDS"), Translator::Get("TITLE_JOIN_FRIENDS"),
          Translator::Get("TITLE_FRIEND_LIST"), Translator::Get("BTN_BACK")};
}

template <class Window>
bool CloseIfOpen() {
  // A window that is still closing counts as not open, so a second press goes to the next layer
  // instead of being lost on it.
  Window* window = Stage::Find<Window>();
  if (!window || window->isClosing) return false;
  window->Close();
  return true;
}

/// Closes the first open one of the windows that lie over any screen. False when there is none.
bool CloseFrontWindow() {
  // The sound settings and the friend message take the press whenever they exist; the windows
  // below go through CloseIfOpen and are passed over while closing.
  if (auto* options = Stage::Find<SoundSettingsWindow>()) {
    options->Close();
    return true;
  }
  if (CloseIfOpen<QXFindFriend>()) return true;
  if (GotafriendMessage::instance) {
    GotafriendMessage::instance->NoClicked();
    return true;
  }
  return CloseIfOpen<SuggestionWindow>() || CloseIfOpen<PhoneChat>() || CloseIfOpen<PrivateMessagesWindow>() ||
         CloseIfOpen<PresetsWindow>() || CloseIfOpen<QXFriendList>();
}

}  // namespace

void MainMenu::MainMenuItemClicked(const std::string& title) {
  // Clicks are dropped, without a sound, while the connection is being restored.
  if (Connection::instance && Connection::instance->Reconnecting) return;
  SoundSystem::PlayClickSound(kMenuClickPitch);

  // Buttons are known by their displayed text, so the titles handed to GenerateButtons must come
  // from the same keys. If two keys had the same translation, the earlier branch would win.
  const auto is = [&title](const char* key) { return title == Translator::Get(key); };
  if (is("TITLE_QUICKGAME")) {
    AdBlockedCanvas::Gate([this] { QuickGameClicked(); });
  } else if (is("TITLE_PLAY_ORRIMEL")) {
    MainMenuButtons->GenerateButtons(FriendTitles());
  } else if (is("TITLE_OPTIONS")) {
    SoundSystem::PlayClickSound();
    Connection::ShowOptionsMenu();
  } else if (is("TITLE_SHOP") || is("TITLE_USERBARS")) {
    // The player bars are bought and chosen in the shop too.
    ShopClicked();
  } else if (is("TITLE_INVITE_FRIENDS")) {
    AdBlockedCanvas::Gate([this] {
      NewGameClicked();
      OfferAdvert();
    });
  } else if (is("TITLE_JOIN_FRIENDS")) {
    AdBlockedCanvas::Gate([this] {
      LobbiesClicked();
      OfferAdvert();
    });
  } else if (is("TITLE_FRIEND_LIST")) {
    Connection::ShowFriendList();
  } else if (is("BTN_BACK")) {
    MainMenuButtons->GenerateButtons(QXMainMenu::MainTitles());
  } else if (is("TITLE_ACHIEVEMENTS")) {
    ShowAchievements();
  }
}

void MainMenu::QuickGameClicked() {
  // A missing account and a missing Coins property both count as 0 coins; a single coin is enough
  // to go on.
  if (!Connection::MyAccount || Connection::MyAccount->GetProperty("Coins", 0) <= 0) return ShowNoCoinsBox();
  VokGame::instance->DoAfterTutorial([] {
    VokGame::instance->StartMatchmaking();
    OfferAdvert();
  });
}

void MainMenu::ShopClicked() {
  // The shop scene is entered only once the external download has completed. Until then the click
  // just animates the download indicator, or does nothing if there is none.
  if (ExternalDownloader::Completed) return Courtains::ChangeScene(SceneIndex::kShop);
  if (auto* badge = Stage::Find<ExternalDownloaderIndicator>()) badge->ShowUpAnimation();
}

void MainMenu::NewGameClicked() {
  PhoneMain->SetActive(false);
  VokGame::instance->Menu_CreateGame();
}

void MainMenu::LobbiesClicked() {
  PhoneMain->SetActive(false);
  MainToLobbies();
}

void MainMenu::EscapeClicked() {
  if (TournamentLayout::last && !Stage::Find<ESCMenu>()) return TournamentLayout::last->LeaveClicked();
  // The object's name serves as the open or closed flag, because a closing search stays active
  // until its animation ends. The press is used up in either case, so Escape during that animation
  // does not leave the lobby browser.
  if (Extensions::IsOkay(SearchContent)) {
    if (SearchContent->Name() == kSearchEnabled) ToggleSearchContent(false);
    return;
  }
  if (const auto& coinsPanel = VokGame::instance->HowToEarnCoinsObject; Extensions::IsOkay(coinsPanel)) {
    return coinsPanel->SetActive(false);
  }
  if (!CloseFrontWindow()) {
    // Closing the profile returns early and so skips the click sound and the close button update
    // below.
    if (CloseIfOpen<QXPlayerProfile>()) return;
    CloseWindowOrLeave();
  }
  SoundSystem::PlayClickSound();
  TitleCloseBtn->SetActive(content != kMainScreen);
}

void MainMenu::CloseWindowOrLeave() {
  if (MenuChat_->IsActive()) return VokGame::instance->FullScreenChatClosed();
  // A pile window already on its way out does not hold Escape back; the checks below still run.
  if (auto pile = CreateContent->CardTuneWindow; pile->IsActive() && !pile->isClosing) return pile->Close();
  if (VokGame::instance->PasswordInputWindow->IsActive()) return VokGame::instance->PasswordCancel();
  LeaveScreen();
}

void MainMenu::LeaveScreen() {
  // Content ids without a case, kAchievements among them, do nothing here.
  switch (content) {
    case kMainScreen:
      return VokGame::instance->QuitClicked();
    case kLobbyBrowser:
      return LobbiesToMain();
    case kOwnLobby:
      // Special cards lie inside the lobby, so the first press closes them and the next one leaves
      // the lobby.
      if (CreateContent->SpecialCardsContent_->IsActive()) return CreateContent->CloseSpecialCards();
      return LobbyToMain();
    case kQuickMatch:
      return MatchmakingToMain();
  }
}

}  // namespace kib
