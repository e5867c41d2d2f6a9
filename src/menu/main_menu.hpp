#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "lobby/lobby_order.hpp"

namespace kib {

class Button;
class CreateLobbyContent;
class Fade;
class Label;
class LobbiesContent;
class LobbyGameStamp;
class MainMenuAlert;
class MatchmakingScreen;
class QXMainMenu;
class Slider;
class TextInput;

/// Shows one screen of the menu at a time and moves between them; it also owns the logo, the title bar and the alert
/// strips. The room that each screen has is in "menu/menu_layout.hpp".
class MainMenu final : public Component {
 public:
  /// The values of `content`.
  static constexpr int kMainScreen = 0;
  static constexpr int kLobbyBrowser = 1;
  static constexpr int kOwnLobby = 2;
  static constexpr int kQuickMatch = 6;
  static constexpr int kAchievements = 20;

  static constexpr float kSearchWidth = 455;
  /// The names of `SearchContent` while it is open or opening, and while it is closing.
  static constexpr char kSearchEnabled[] = "Search_Enabled";
  static constexpr char kSearchDisabled[] = "Search_Disabled";

  void MainToLobbies();
  void MainToLobby();
  void LobbiesToLobby();
  /// Also tells that all players were put back into the lobby.
  void ToLobbyFast();
  void LobbiesToMain();
  /// Leaves the lobby on the server too; the silent one is for a stay that the server has ended.
  void LobbyToMain();
  void LobbyToMainSilent();
  void MainToMatchmaking();
  void MatchmakingToMain();
  void StopTransition() { actualTransition.Stop(); }
  void SaveMenuContentId(int newContent) { content = newContent; }
  void HideLobbyFilter();

  void ShowMenu();
  void HideMenu();
  void StopAnim() { actualAnim.Stop(); }

  /// Puts the desktop's panels away, once.
  void PhoneMode();
  void AfterStart();
  void SetLogoDesc(const std::string& text);
  void RefreshTitleOffset(bool centered);
  /// Clears the middle of the bottom edge for a screen other than the main one.
  void MovePhoneButtonsAway(bool moveAway);
  void ShrinkIfNessesary(bool /*force*/) { MovePhoneButtonsAway(true); }
  void UnshrinkIfNessesary() { MovePhoneButtonsAway(false); }
  void MobileLobbyScale();
  void NormalLobbyScale();
  void MobileLobbiesScale();
  /// The browser keeps the size it was built with.
  void NormalLobbiesScale() {}

  /// Downloads the list of lobbies and makes its rows, one after another.
  Routine RefreshLobbies();
  /// The same in place of a fill that is running.
  void RefreshRoomRequest();
  /// Reads a compact lobby record; null for a broken one.
  static std::shared_ptr<LobbyGameStamp> GetStampFromMini(std::string_view data);
  void CreateLobbyItem(const std::shared_ptr<LobbyGameStamp>& lobby);
  void ToggleSearchContent(bool visible);
  void OnSearchChanged(const std::string& text);
  /// Leaves in sight the rows in which a player's name contains `search`.
  void RepositionLobbiesFromSearch(const std::string& search);
  /// For an open search, after rows have been added or sorted.
  void ReapplySearch();
  void DestroySearch();

  /// Acts on the translated title of a pressed button.
  void MainMenuItemClicked(const std::string& title);
  void NewGameClicked();
  void LobbiesClicked();
  /// Closes the frontmost window, or else leaves the screen.
  void EscapeClicked();

  void TranslateLayouts();
  /// Writes the title of the screen that is shown again, after a change of language.
  void TranslateTitle();
  void UpdateMyMessagesCounter();
  void ShowAlert(const std::string& message);
  /// Takes `MainMenuAlert::kBadNews` or `kGoodNews`.
  void ShowAlert(int color, const std::string& message);
  void IntroduceNext();
  /// Shows the number of unseen shop items; 0 hides it.
  void ToggleCustomizeAlert(int count);
  void SetMatchmakingEvent(const std::string& title, const std::string& color, int secondsleft);
  void ShowFullTops();
  void ShowAchievements();
  void LeaderboardPlatformClicked();

  void FreeCoinsForInviteClicked();
  void CheckForStoreRate();
  void ShowRateMessage();
  void RateClicked() { ShowRateMessage(); }
  static void AndroidDownloadClicked();
  static void ChangelogClicked();
  static void DiscordClicked();
  static void SteamClicked();

  /// Leaving the lobby asks for the chat and the statistics, once.
  static inline bool ForceLoadStats = false;

  /// The screen that is shown. It changes when a transition starts.
  int content = kMainScreen;
  /// The ids of the introductions still to show, separated by commas.
  std::string ToIntroduce;
  bool disableAlert = false;
  Ref<MainMenuAlert> menuAlert;
  Ref<MainMenuAlert> inQueueAlert;
  Ref<Node> MenuBgRect;

  Ref<Node> LogoRect;
  float anchoredLogoY = 0;
  Ref<Node> OnlyLogo;
  Ref<Label> LogoDescText;
  Ref<Node> TitleCloseBtn;

  Ref<Node> PhoneMain;
  std::vector<Ref<Button>> PhoneMenuButtons;
  std::vector<Ref<Label>> PhoneMenuTexts;
  Ref<Node> PhoneMainButtons;
  Ref<Node> PhoneCoinInvitePlayersButton;
  Ref<Label> FriendsCounterPhone;
  Ref<Label> ChatCounterText;
  Ref<Node> MyMessagesCounter;
  Ref<Node> MyMessagesCounterAndroid;
  /// The badge on the poll button; its first child is the label.
  Ref<Node> PollCounter;
  Ref<Node> CustomizeNewIndicator;
  Ref<Node> CustomizeButton;
  Ref<Label> StatsText;
  Ref<Node> MatchmakingEventBanner;
  Ref<Label> MatchmakingTimeLeftText;
  double MatchmakingEventTimeLeft = 0;

  Ref<Node> lobbiesContent;
  Ref<Node> lobbiesContentRect;
  Template lobbyItem;
  float lobbyAppendOffset = LobbyOrder::kFirstRowY;
  bool roomsDownloaded = false;
  Ref<Node> SearchButton;
  Ref<Node> SearchContent;
  Ref<Node> SearchCloseButton;
  Ref<TextInput> SearchField;

  /// The nodes that the transitions show and fade, and the components on them.
  Ref<Node> LobbyPanel;
  Ref<CreateLobbyContent> CreateContent;
  Ref<Node> MatchmakingPanel;
  Ref<MatchmakingScreen> matchmakingContent;
  Ref<Node> createContent_StartButton;
  Ref<Slider> maxTimeoutSlider;
  Ref<Slider> maxCardsSlider;
  Ref<Slider> MaxScoreSlider;

  Ref<Node> FullTop;
  Ref<Node> FullAchievements;

  /// The desktop's: the phone form hides the first three and destroys the rest.
  Ref<Node> MenuChat_;
  Ref<Node> MenuTop;
  Ref<QXMainMenu> MainMenuButtons;
  Ref<Label> FriendsCounterPC;
  Ref<Node> androidDownloadBtn;
  Ref<Node> PrivateMessagesButton;
  Ref<Node> phoneDiscordBtn;
  Ref<Node> phoneSuggestionsBtn;
  Ref<Node> changelogBtn;

 private:
  void OnShown() override;
  void Start() override;
  void Step() override;

  void BeginTransition(int newContent, Routine routine);
  Routine MainToLobbiesAnim();
  Routine MainToLobbyAnim();
  Routine LobbiesToLobbyAnim();
  Routine MainToMatchmakingAnim();
  Routine LobbiesToMainAnin();
  Routine LobbyToMainAnim();
  Routine MatchmakingToMainAnim();
  Routine ReturnToMain(Ref<Node> leaving, float speed);
  Routine PhoneMainFadeIn();
  Routine StartAnim(int anim);
  void SetTitle(const std::string& text, bool closable);
  void SetLogoAlpha(float alpha);
  void HideScreensBut(const Node* kept);
  void PrepareLobbyPanel();
  void LoadStatsIfDue();

  LobbiesContent& Browser() const;
  static std::size_t ReceivedLobbyCount();
  Routine FillLobbies(std::vector<std::shared_ptr<LobbyGameStamp>> lobbies, float rowPause);
  Routine ToggleSearchRoutine(bool visible);

  void QuickGameClicked();
  void ShopClicked();
  void CloseWindowOrLeave();
  void LeaveScreen();

  void RemoveDesktopButtons();
  void Drift();
  void CountDownEvent();
  Routine ShakeCustomizeButton();

  RoutineHandle actualAnim;
  RoutineHandle actualTransition;
  RoutineHandle SearchTransitionRoutine;
  RoutineHandle mainFade_;
  RoutineHandle shake_;
};

}  // namespace kib
