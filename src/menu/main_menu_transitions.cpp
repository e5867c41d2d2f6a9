/*
 * Moves the menu between the main screen, the lobby browser, the player's lobby and quick match,
 * and fades the menu itself in and out. A screen change goes through BeginTransition, which stores
 * the new content id and replaces the running routine in actualTransition, so a new change
 * interrupts the old one. The routines fade panels through their Fade opacity, and HideScreensBut
 * then deactivates what is left over. The fade of the whole menu runs apart from this in
 * actualAnim, and OnShown repairs what a hidden menu left unfinished.
 */
#include <functional>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/create_lobby_content.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "social/chat/phone_chat.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

/// In opacity a second.
constexpr float kSlow = 3;
// A full fade takes about a sixth of a second at this speed, and a third at kSlow.
constexpr float kFast = 6;
constexpr float kMainScreenSpeed = 10;

constexpr int kFadeIn = 0;
constexpr int kFadeOut = 1;
constexpr int kLeaveTimeout = 5;

using Opacity = std::function<void(float)>;

// Applies the start value before the first wait, so a panel made active just before is not drawn
// at its old opacity. The loop ends without applying the end value, hence the last line. It needs
// MoveAtSpeed to stop exactly at the target.
Routine FadeBetween(float from, float to, float speed, Opacity apply) {
  for (float progress = from; progress != to; progress = MoveAtSpeed(progress, to, speed)) {
    apply(progress);
    co_await EndOfFrame();
  }
  apply(to);
}

Routine FadeIn(float speed, Opacity apply) { return FadeBetween(0, 1, speed, std::move(apply)); }
Routine FadeOut(float speed, Opacity apply) { return FadeBetween(1, 0, speed, std::move(apply)); }

// Returns a reference, so assigning to the result changes the panel's opacity. The node must have
// a Fade.
float& AlphaOf(const Node& panel) { return panel.Get<Fade>().Alpha; }

// Holds the Ref by value, since the function is called on later frames, after the caller's own
// variables may be gone.
Opacity OpacityOf(Ref<Node> panel) {
  return [panel](float alpha) { AlphaOf(*panel) = alpha; };
}

void ScrollToTop(const Node& screen) {
  if (auto* view = screen.FindBelow<ScrollView>()) view->ScrollToTop();
}

}  // namespace

void MainMenu::MainToLobbies() {
  MovePhoneButtonsAway(true);
  Connection::ScreenChanged("Browsing Lobbies");
  BeginTransition(kLobbyBrowser, MainToLobbiesAnim());
}

Routine MainMenu::MainToLobbiesAnim() {
  HideScreensBut(nullptr);
  // Leaving the browser fades this panel to 0, so without the reset the list would come back
  // invisible.
  AlphaOf(*lobbiesContent) = 1;
  co_await FadeOut(kFast, Bind(*this, &MainMenu::SetLogoAlpha));
  anchoredLogoY = MenuLayout::kLogoAwayY;
  SetTitle(Translator::Get("TITLE_LOBBY_DOWNLOADING_IN_PROGRESS"), false);
  lobbiesContent->SetActive(true);
  ScrollToTop(*lobbiesContent);
  kit::IsScaleUpEnabled() ? MobileLobbiesScale() : NormalLobbiesScale();
  // Comes last, so the downloading title and the empty browser are on view while the lobbies load.
  co_await RefreshLobbies();
}

void MainMenu::MainToLobby() {
  PhoneMain->SetActive(false);
  // LobbiesToMain compares the title with this very text, so the two must use the same key.
  SetTitle(Translator::Get("BTN_CREATE_GAME_IN_PROGRESS"), false);
  if (const auto& password = VokGame::instance->PasswordInputText) password->SetText("");
  CreateContent->ClearRoomStateCache();

  // Now and not after the fade, by when the lobby's real rules may have arrived.
  for (const auto& [slider, value] : {std::pair{maxCardsSlider, 7}, {maxTimeoutSlider, 10}, {MaxScoreSlider, 100}}) {
    if (slider) slider->SetValueSilently(value);
  }
  BeginTransition(kOwnLobby, MainToLobbyAnim());
}

Routine MainMenu::MainToLobbyAnim() {
  PrepareLobbyPanel();
  CreateContent->ResetLayout();
  co_await FadeOut(kFast, Bind(*this, &MainMenu::SetLogoAlpha));
  co_await FadeIn(kFast, OpacityOf(LobbyPanel));
  // Waits for the fade to end, as it deactivates the main menu buttons that were fading out.
  HideScreensBut(LobbyPanel.Get());
}

void MainMenu::LobbiesToLobby() { BeginTransition(kOwnLobby, LobbiesToLobbyAnim()); }

Routine MainMenu::LobbiesToLobbyAnim() {
  PhoneMain->SetActive(false);
  PrepareLobbyPanel();
  co_await FadeOut(kFast, [this](float alpha) {
    AlphaOf(*lobbiesContent) = alpha;
    // Taking the lower value keeps a logo that is already dark from flashing up: at logo opacity
    // 0, the first step with alpha 1 still gives 0.
    SetLogoAlpha(std::min(alpha, AlphaOf(*OnlyLogo)));
  });
  co_await FadeIn(kFast, [this](float alpha) {
    AlphaOf(*LobbyPanel) = alpha;
    // Raises the whole menu along with the panel if it was faded out, and leaves it alone if it is
    // already at 1.
    AlphaOf(GetNode()) = std::max(AlphaOf(GetNode()), alpha);
  });
  SetTitle(Translator::Get("TITLE_NEW_GAME"), true);
  HideScreensBut(LobbyPanel.Get());
}

// Shared by both ways into a lobby. Opacity is set to 0 before the panel becomes active, so it
// cannot appear before its fade-in.
void MainMenu::PrepareLobbyPanel() {
  MovePhoneButtonsAway(true);
  Connection::ScreenChanged("Lobby");
  ScrollToTop(*LobbyPanel);
  AlphaOf(*LobbyPanel) = 0;
  LobbyPanel->SetActive(true);
  CreateContent->ToggleStartButton(true, Translator::Get("BTN_START"));
  CreateContent->CloseSpecialCards();
  kit::IsScaleUpEnabled() ? MobileLobbyScale() : NormalLobbyScale();
  anchoredLogoY = MenuLayout::kLogoAwayY;
}

// The alert follows the start of the transition and does not wait for it to finish.
void MainMenu::ToLobbyFast() {
  LobbiesToLobby();
  ShowAlert(Translator::Get("LOBBY_ALL_PLAYERS_PUT_BACK"));
}

void MainMenu::MainToMatchmaking() {
  PhoneMain->SetActive(false);
  MovePhoneButtonsAway(true);
  BeginTransition(kQuickMatch, MainToMatchmakingAnim());
}

Routine MainMenu::MainToMatchmakingAnim() {
  Connection::ScreenChanged("Matchmaking");
  HideScreensBut(MatchmakingPanel.Get());
  MatchmakingPanel->SetScale(kit::IsScaleUpEnabled() ? MenuLayout::kQuickMatchScale : 1);
  co_await FadeOut(kFast, Bind(*this, &MainMenu::SetLogoAlpha));
  MatchmakingPanel->SetActive(true);
  co_await FadeIn(kFast, OpacityOf(MatchmakingPanel));
  anchoredLogoY = MenuLayout::kLogoAwayY;
  SetTitle(Translator::Get("TITLE_QUICKGAME"), true);
}

void MainMenu::LobbiesToMain() {
  const std::string& title = LogoDescText->Text();
  // Read before the transition starts, because ReturnToMain replaces the title. A title that still
  // speaks of a timeout or of a game being created means the server's state is uncertain; the
  // player is then marked as out of the room and sent through the reset scene with a forced login.
  const bool linkInDoubt =
      title == Translator::Get("TITLE_TIMEOUT") || title == Translator::Get("BTN_CREATE_GAME_IN_PROGRESS");
  MovePhoneButtonsAway(false);
  BeginTransition(kMainScreen, LobbiesToMainAnin());
  if (linkInDoubt) {
    Connection::instance->InRoom = false;
    Settings().SetInt(SettingKey::kForceLogin, 1);
    Courtains::ChangeScene(SceneIndex::kReset);
  }
  HideLobbyFilter();
}

// Does not wait for the server's answer: the screen starts to change as soon as LeaveGame is sent.
// The loading notice carries a callback that shows the alert if leaving takes too long, and
// WhileAlive ties it to this menu's life.
void MainMenu::LobbyToMain() {
  MovePhoneButtonsAway(false);
  Connection::ShowLoading(Translator::Get("PLEASE_WAIT"), true, kLeaveTimeout,
                          WhileAlive([this] { ShowAlert(Translator::Get("LOBBY_COULDNT_LEAVE_OLD")); }));
  Connection::Send("LeaveGame", "0");
  BeginTransition(kMainScreen, LobbyToMainAnim());
  LoadStatsIfDue();
  HideLobbyFilter();
}

// Returns to the main screen without sending LeaveGame or showing a loading notice. The content id
// is stored even when the menu is hidden; no routine is started then, and OnShown sets up the main
// screen later.
void MainMenu::LobbyToMainSilent() {
  MovePhoneButtonsAway(false);
  SaveMenuContentId(kMainScreen);
  if (IsActive()) BeginTransition(kMainScreen, LobbyToMainAnim());
  LoadStatsIfDue();
}

void MainMenu::MatchmakingToMain() {
  VokGame::instance->StopMatchmaking();
  MovePhoneButtonsAway(false);
  BeginTransition(kMainScreen, MatchmakingToMainAnim());
  HideLobbyFilter();
}

Routine MainMenu::LobbiesToMainAnin() { return ReturnToMain(lobbiesContent, kFast); }

Routine MainMenu::LobbyToMainAnim() { return ReturnToMain(LobbyPanel, kSlow); }

// Not a coroutine itself, so the avatar and texture cleanup runs at once, while BeginTransition's
// argument is being built. The own avatar is registered first so that the cleanup keeps it.
Routine MainMenu::MatchmakingToMainAnim() {
  if (Connection::MyAccount) TopMenu::UseAvatar(Connection::MyAccount->Avatar);
  TextureDownloader::ClearAllExceptAvatars(TopMenu::usedAvatars);
  return ReturnToMain(MatchmakingPanel, kSlow);
}

// The common way back. The main buttons fade in through mainFade_, apart from this routine, so
// they are there after about a tenth of a second while the old panel is still fading. The logo
// follows once that panel is gone, and the panels are deactivated last.
Routine MainMenu::ReturnToMain(Ref<Node> leaving, float speed) {
  Connection::ScreenChanged("Menu");
  RestartRoutine(mainFade_, PhoneMainFadeIn());
  anchoredLogoY = MenuLayout::kLogoShownY;
  SetTitle(Translator::Get("ORRIMEL"), false);
  co_await FadeOut(speed, OpacityOf(leaving));
  co_await FadeIn(speed, Bind(*this, &MainMenu::SetLogoAlpha));
  HideScreensBut(nullptr);
}

Routine MainMenu::PhoneMainFadeIn() {
  PhoneMain->SetActive(true);
  co_await FadeIn(kMainScreenSpeed, OpacityOf(PhoneMain));
}

// Stores the content id before the routine is replaced. The interrupted routine gets no chance to
// clean up, so new routines must cope with half-faded panels.
void MainMenu::BeginTransition(int newContent, Routine routine) {
  // An invitation can be accepted while one of these has taken the menu's place.
  if (FullTop->IsActive()) FullTop->Get<FullTops>().CloseClicked();
  if (FullAchievements->IsActive()) FullAchievements->Get<AchievementsContent>().CloseAchievements();
  SaveMenuContentId(newContent);
  RestartRoutine(actualTransition, std::move(routine));
}

// Every title change also ends the lobby search, so RefreshLobbies or any other later step has to
// show the search button again if it is wanted.
void MainMenu::SetTitle(const std::string& text, bool closable) {
  SetLogoDesc(text);
  TitleCloseBtn->SetActive(closable);
  DestroySearch();
}

// Logo and main buttons share one value, which lets LobbiesToLobbyAnim read the logo alone.
void MainMenu::SetLogoAlpha(float alpha) { AlphaOf(*OnlyLogo) = AlphaOf(MainMenuButtons->GetNode()) = alpha; }

// Also puts away what an interrupted transition has left half faded.
void MainMenu::HideScreensBut(const Node* kept) {
  MainMenuButtons->SetActive(false);
  for (const Ref<Node>& screen : {lobbiesContent, LobbyPanel, MatchmakingPanel}) {
    if (screen != kept) screen->SetActive(false);
  }
}

void MainMenu::LoadStatsIfDue() {
  // The flag is cleared as it is read, so one setting of it leads to one request.
  if (std::exchange(ForceLoadStats, false)) Connection::Send("GetChatAndStats");
}

void MainMenu::HideLobbyFilter() { VokGame::instance->phoneChatMenu->privateActions.Clear(); }

void MainMenu::ShowMenu() {
  ExceptionReporter::Guarded("ShowMenu()", [this] {
    // A fade-out still running would deactivate the menu at its end, so it is stopped first. A
    // menu that is still active jumps to full opacity; a hidden one must be active before its
    // routine starts.
    StopAnim();
    if (IsActive()) {
      AlphaOf(GetNode()) = 1;
    } else {
      SetActive(true);
      actualAnim = StartRoutine(StartAnim(kFadeIn));
    }
    PhoneMode();
  });
}

void MainMenu::HideMenu() {
  StopAnim();
  if (IsActive()) actualAnim = StartRoutine(StartAnim(kFadeOut));
}

Routine MainMenu::StartAnim(int anim) {
  if (anim == kFadeIn) {
    co_await FadeIn(kSlow, OpacityOf(GetNode()));
  } else if (anim == kFadeOut) {
    co_await FadeOut(kSlow, OpacityOf(GetNode()));
    // Nothing may follow this line, since deactivating the menu ends its routines, this one
    // included.
    SetActive(false);
  }
}

// Hiding the menu ends its routines, which would leave the way back to the main screen half done, and the shop
// button tilted where its shake stopped.
void MainMenu::OnShown() {
  CustomizeButton->SetAngle(0);
  // Any other content keeps its panel as it was. For these two, the panels are put away and the
  // opacities that a cut-off fade may have left low are restored.
  if (content != kMainScreen && content != kAchievements) return;
  for (const Ref<Node>& screen : {lobbiesContent, LobbyPanel, MatchmakingPanel}) screen->SetActive(false);
  SetLogoAlpha(1);
  AlphaOf(*PhoneMain) = 1;
}

}  // namespace kib
