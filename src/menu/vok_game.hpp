#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/ticks.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/rjm_message.hpp"
#include "services/phone_form.hpp"

namespace kib {

class Label;
class MainMenu;
class MainPlayerBar;
class MenuChat;
class MessageBox;
class ParticleEmitter;
class PhoneChat;
class SuggestionWindow;
class TextInput;
class TopMenu;
class WelcomeWindow;

/// The controller of the menu scene: it starts the game, logs in, and handles the server's messages while the menu is
/// loaded. Each menu start makes a new one; the static fields last for the run.
class VokGame final : public Component {
 public:
  static bool IsPhone() { return PhoneForm; }
  /// Whether the screen is narrower than a wide one.
  static bool IsCRT();
  /// The server's clock, in whole seconds from the last login.
  static Moment CurrentServerTime();
  static void CopyToClipboard(const std::string& text);
  /// Only a browser would need to prepare a copy while the pointer hovers.
  static void CanCopyContent(const std::string& /*text*/) {}

  /// Loads a scene without the curtain.
  static void LoadLevel(int scene);
  static int LoadedLevel();

  /// Continues an existing login, or shows the welcome window or the profile maker.
  void BeginPlay();
  void ShowProfileEditor();
  /// Hides the profile maker and starts the first connection.
  void ProfileCreated();
  /// For the "Login" reply to call before it marks the connection as logged in.
  void Instance_OnOpenStarted();
  void AfterLogin();
  void TranslateLayoutAfterLogin();
  void Instance_OnJoin();
  void RefreshNewMessagesCounter();

  /// Tells that the first connection failed, unless the player is being told already.
  void ConnectionProblem();
  void OnConnectionLost();
  void AfterReconnected();
  /// There is at most one bar.
  void ShowReconnectBar();
  void HideReconnectBar();
  void ReconnectClicked();
  void CancelReconnectClicked();
  void QuitClicked();
  void AccountDoesntExist();
  /// Ends the login and goes through the reset scene.
  void ResetGame();
  Routine ProfileReadyTimeout();
  void OnFailedToGetAccountReady();

  static inline Ref<VokGame> instance;

  /// The server's clock at the last login, and the device's.
  static inline Moment ServerTime = Moment::Now();
  static inline Moment LoginTime = Moment::Now();
  /// When the friends were last asked for; set it back to poll early.
  static inline Moment LastFriendTime = Moment::Now();
  /// When the last keep-alive went out, and the milliseconds until its echo.
  static inline Moment PingTime = Moment::Now();
  static inline int LastPing = 0;
  /// Menu starts since the last login.
  static inline int LoadCount = 0;
  /// The store's media have been checked in this run.
  static inline bool FilesChecked = false;
  /// The players are coming back from the results to their lobby.
  static inline bool BackToLobby = false;
  /// The last "JoinQueue" message, which is sent again after a login.
  static inline std::optional<RJMMessage> OngoingQueueData;
  /// The code of a lobby to join once the menu is up; empty for none.
  static inline std::string DirectJoin;
  static inline bool AutojoinExpired = false;
  static inline std::string TournamentUID;

  /// The player has asked to rejoin a running game.
  bool AwaitingReconnect = false;
  bool IsMatchmaking = false;
  bool StatsLoaded = false;
  bool chatSelected = false;
  /// The chat input begins with this player's name.
  bool chat_Mention = false;
  std::string chat_MentionName;
  int PasswordRequestType = 0;

  Ref<Node> loadingLogo;
  Ref<Label> loadingCaption;
  Ref<Node> LoginLoadingIcon;
  Ref<WelcomeWindow> welcomeWindow;
  Ref<Node> profileEditor;
  Ref<Node> snoweffect;
  /// May be absent.
  Ref<Node> MobileAdsObject;
  /// The names that stand in for players' own, separated by commas.
  std::string CleanNames;

  Ref<MainMenu> mainMenu;
  Ref<MainPlayerBar> mainBar;
  Ref<TopMenu> topMenu;
  Ref<MenuChat> chatMenu;
  Ref<PhoneChat> phoneChatMenu;
  Ref<TextInput> chatTextInput;
  Ref<SuggestionWindow> SuggestionsWindow;
  Ref<Node> extraMenu;
  Ref<ParticleEmitter> confetti;
  Ref<Node> HowToEarnCoinsObject;
  Ref<Node> adminButton;
  Template TournamentCanvasTemplate;

  Ref<Node> PasswordInputWindow;
  Ref<TextInput> PasswordInputText;
  Ref<Label> PasswordInputTextPlaceholder;
  Ref<Label> PasswordSubmitText;

 private:
  void Start() override;
  void Step() override;
  void OnDestroyed() override;

  Routine StartUp();
  Routine PreloadPanels();
  void TakeOver();
  static void CleanUpAfterPlaying();

  void PrepareConnection();
  void PrepareEvents();
  void DeleteEvents();
  void Instance_OnOpen();
  void Instance_OnClose();
  void Instance_OnMessage(const RJMMessage& message) { forMain.push_back(message); }
  void ReturnToLobby();

  void HandleKeys();
  void HandleOneMessage();
  void Poll();
  void AnnounceMyself();

  Routine ReconnectDelayed();
  void AbandonMatch();
  Routine ResetGame_();

  /// The messages that wait to be handled, one a frame.
  std::deque<RJMMessage> forMain;
  float updateTimer = 0;
  Ref<MessageBox> problemBox_;
};

}  // namespace kib
