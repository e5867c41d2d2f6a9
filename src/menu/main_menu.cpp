/*
 * Sets up the main menu in its phone form and runs its work for each frame. Start writes the
 * captions, removes the desktop's buttons and binds the four tiles; Step then moves the background
 * and the logo, counts down the event and handles Escape. TranslateLayouts and TranslateTitle can
 * be run again after a change of language, as they only write texts into existing labels.
 */
#include "menu/main_menu.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobbies_content.hpp"
#include "menu/adverts/ad_blocked_canvas.hpp"
#include "menu/boards/top_menu.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/chat/menu_chat.hpp"
#include "theme/caption.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

struct TileKeys {
  // The key whose translation is passed to MainMenuItemClicked. It differs from the title that the
  // tile shows.
  const char* dispatchedAs;
  const char* title;
  const char* description;
};

// The position in this table is the position in PhoneMenuButtons and PhoneMenuTexts, so all three
// must keep the same order and hold at least four entries.
constexpr TileKeys kTiles[] = {
    {"TITLE_INVITE_FRIENDS", "TITLE_SHORT_CREATE_GAME", "PHONE_NEWGAME_DESC"},
    {"TITLE_JOIN_FRIENDS", "TITLE_SHORT_JOIN_GAME", "PHONE_JOINGAME_DESC"},
    {"TITLE_QUICKGAME", "TITLE_SHIRT_QUICK_GAME", "PHONE_QUICKGAME_DESC"},
    {"TITLE_SHOP", "TITLE_SHORT_SHOP", "PHONE_SHOP_DESC"},
};

constexpr float kDriftSpeed = 20;
constexpr float kDriftStart = 525;
// From 525 to 6000 at 20 a second, one run of the background takes 5475 / 20, or about 274
// seconds.
constexpr float kDriftEnd = 6000;
constexpr float kLogoGlidePerFrame = 0.1f;

}  // namespace

void MainMenu::Start() {
  ExceptionReporter::Info("MainMenu Start()");
  TranslateLayouts();
  RemoveDesktopButtons();
  for (std::size_t i = 0; i < std::size(kTiles); ++i) {
    Event<>& clicked = PhoneMenuButtons.at(i)->OnClick;
    clicked.Clear();
    // Translated at the click and not here, because the title is compared in the language in use
    // at that moment.
    clicked.Add(*this, [this, key = kTiles[i].dispatchedAs] { MainMenuItemClicked(Translator::Get(key)); });
  }
}

void MainMenu::RemoveDesktopButtons() {
  for (const Ref<Node>& button : {changelogBtn, androidDownloadBtn, phoneDiscordBtn, phoneSuggestionsBtn,
                                  MyMessagesCounter, PrivateMessagesButton}) {
    button->Destroy();
  }
  // The label sits two levels inside the part to be removed, so its grandparent is destroyed.
  FriendsCounterPC->GetNode().Parent().Parent().Destroy();
  // The old badge is destroyed, so the field is pointed at the phone's badge for the code that
  // goes on using it.
  MyMessagesCounter = MyMessagesCounterAndroid;
  // The inbox may have been counted on the badge that has just gone.
  UpdateMyMessagesCounter();
}

void MainMenu::Step() {
  Drift();
  CountDownEvent();
  // An open drop-down, a message box or the advert canvas takes precedence, so one press does not
  // also close what lies behind it.
  if (Input::WasPressed(Key::Escape) && !QXDropDown::TakesEscape() && !MessageBox::Exists() &&
      !AdBlockedCanvas::Exists()) {
    EscapeClicked();
  }
}

void MainMenu::Drift() {
  const Vec2 strip = MenuBgRect->RelativeSize() + Vec2{kDriftSpeed * Time::Delta(), 0};
  MenuBgRect->SetRelativeSize(strip.x > kDriftEnd ? Vec2{kDriftStart, 0} : strip);

  const Vec2 logo = LogoRect->AnchoredPosition();
  // Covers a tenth of the remaining way each frame: a logo 100 away is then 90 away, then 81. The
  // horizontal place is left to others.
  LogoRect->SetAnchoredPosition({logo.x, Lerp(logo.y, anchoredLogoY, kLogoGlidePerFrame)});
}

void MainMenu::TranslateLayouts() {
  ExceptionReporter::Guarded("TranslateLayouts()", [this] {
    const auto& sidePanel = MenuTop->Get<TopMenu>();
    kit::SetCaption(*sidePanel.SortingPlatformText, Tr("TITLE_EVERYONE"));
    kit::SetCaption(*sidePanel.ShowAllText, Tr("BTN_LEADERBOARDS_SHOW_ALL"));
    CreateContent->TranslateLayout();
    kit::SetCaption(*Browser().JoinWithCodeText, Tr("LOBBIES_JOIN_WITH_CODE"));
    kit::SetCaption(*MenuChat_->Get<MenuChat>().SaySomethingNiceText, Tr("CHAT_SAY_SMTN_NICE"));
    kit::SetCaption(PhoneCoinInvitePlayersButton->Child(0).Get<Label>(), Tr("BTN_INVITE_PLAYERS_FOR_COINS_H1"));
    kit::SetCaption(PhoneCoinInvitePlayersButton->Child(1).Get<Label>(), Tr("BTN_INVITE_PLAYERS_FOR_COINS_H2"));
    for (std::size_t i = 0; i < std::size(kTiles); ++i) {
      kit::SetCaption(*PhoneMenuButtons.at(i)->GetNode().FindBelow<Label>(), Tr(kTiles[i].title));
      kit::SetCaption(*PhoneMenuTexts.at(i), Tr(kTiles[i].description));
    }
  });
}

void MainMenu::TranslateTitle() {
  if (content == kLobbyBrowser) {
    // The number of lobbies received, not of rows made, as CollectLobbies can drop some.
    const std::size_t count = ReceivedLobbyCount();
    LogoDescText->SetText(Translator::Get(count == 0   ? "NO_LOBBIES"
                                          : count == 1 ? "ONE_LOBBY"
                                                       : "MORE_LOBBIES",
                                          count));
    RefreshTitleOffset(true);
  } else if (content == kOwnLobby) {
    SetLogoDesc(Translator::Get("TITLE_NEW_GAME"));
  } else {
    SetLogoDesc(Translator::Get(content == kQuickMatch ? "TITLE_QUICKGAME" : "ORRIMEL"));
  }
}

}  // namespace kib
