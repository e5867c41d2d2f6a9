#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "base/ticks.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/rjm_message.hpp"
#include "services/phone_form.hpp"

namespace kib {

struct CertificateFaults;
class ChatRecord;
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
class VokAccount;
class WelcomeWindow;
enum class TextContent;

/// The controller of the menu scene: it starts the game, logs in, and handles the server's messages while the menu is
/// loaded. Each menu start makes a new one; the static fields last for the run.
class VokGame final : public Component {
 public:
  /// The values of `PasswordRequestType`.
  static constexpr int kJoinPassword = 0;
  static constexpr int kOwnPassword = 1;
  static constexpr int kDirectCode = 2;
  static constexpr int kNewPresetName = 10;
  static constexpr int kPresetRename = 11;
  static constexpr int kQueuePassword = 15;

  static bool IsPhone() { return PhoneForm; }
  /// Whether the screen is narrower than a wide one.
  static bool IsCRT();
  /// The server's clock, in whole seconds from the last login.
  static Moment CurrentServerTime();
  static void CopyToClipboard(const std::string& text);
  /// Accepts only a certificate without faults, and logs why one was refused.
  static bool RemoteCertificateValidationCallback(const CertificateFaults& faults);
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
  /// Also works with no menu loaded.
  static void QuitClicked();
  /// Also works with no menu loaded.
  static void AccountDoesntExist();
  /// Ends the login and goes through the reset scene.
  static void ResetGame();
  Routine ProfileReadyTimeout();
  void OnFailedToGetAccountReady();

  /// What any scene does with these lines of a "Login" reply.
  static void AdoptAccount(std::string_view accountText);
  static void SetQuickMatchSeats(int seats);
  static void ShowRestartNotice(std::string_view notice);

  /// Runs the handler of the message's command, if there is one. The table is in vok_game_messages.cpp.
  void ParseMessage(RJMMessage& message);

  /// Asks a second time when the first request goes unanswered.
  void Menu_CreateGame();
  void StartGameClicked();
  /// Warns first when the card pile has been changed.
  void SendStartRequest(bool withBot);
  void SetLobbyFriendly();
  void RJM_PlayerJoined(const VokAccount& player);
  void RJM_PlayerLeft(const VokAccount& player);

  void StartMatchmaking();
  void StopMatchmaking();
  static void QueueWithoutPassword(const std::string& uid);
  /// Leaves the waiting queue of a running lobby.
  void StopQueue();
  void JoinDirectlyDelayed(const std::string& directCode);
  /// Joins the lobby of the invitation that the game was opened with, if any.
  void AutojoinCheck();
  void OpenTournamentCanvas();
  void NotifyAndStartTournamentGame(const std::string& stage);

  /// Opens the input window for `PasswordRequestType`, or refills it when it is open. The texts are translated already.
  void RequestPassword(const std::string& submittext, const std::string& placeholdertext, TextContent type,
                       int maxlength);
  /// The same for the password of the lobby in `aboutJoinID`, with `kJoinPassword` or `kQueuePassword`.
  void RequestLobbyPassword(int requestType, const std::string& submittext);
  void PasswordSubmit();
  void PasswordCancel();
  void JoinStoredSession();
  void SetLobbyPassword();
  void JoinFromDirectCode();
  /// The menu fades out behind the password window, and in again when that closes.
  Routine ShowPasswordWindow();
  Routine HidePasswordWindow();

  /// Sends the line in the chat panel's input.
  void ChatInputConfirm();
  void ChatSelect() { chatSelected = true; }
  void ChatDeselect() { chatSelected = false; }
  /// Begins the next line with this player's name.
  void ChatMention(const std::string& nickname);
  void FullScreenChatClicked();
  void FullScreenChatClosed();

  /// Stores the presence of the friends in the message's remaining lines.
  static void FriendsReceived(const RJMMessage& message);
  static void ShowQXProfile(const VokAccount& account, bool myFriend);

  /// Shows the poll's button and vote count when the web host has a poll.
  void LoadCurrentPoll();
  void PollButtonClicked();
  void AdminClicked();
  void WriteSuggestionClicked();
  void MyMessagesClicked();
  void OptionsClicked();
  void FriendListClicked();
  void OpenTutorial();
  /// Offers the tutorial to a player who has neither played nor declined it. `noClicked` runs unless they take it.
  void DoAfterTutorial(const Action& noClicked);
  void CalculateUnseenItems();
  void ShowHowToEarnCoins();
  void HowToEarnCoinsCloseClicked() { HowToEarnCoinsObject->SetActive(false); }
  void ToggleExtraMenu();
  void StartConfetti();
  /// What is falling falls on.
  void StopConfetti();
  void PlayClickSound(float pitch);
  /// The phone form has nothing behind these two.
  void Menu_Lobbies() {}
  void Menu_Settings() {}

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

  /// The player has asked to rejoin a running game.
  bool AwaitingReconnect = false;
  bool IsMatchmaking = false;
  bool StatsLoaded = false;
  bool chatSelected = false;
  /// The chat input begins with this player's name.
  bool chat_Mention = false;
  std::string chat_MentionName;
  int PasswordRequestType = kJoinPassword;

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
  Ref<Label> HowToEarnCoinsText;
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
  static Routine ResetGame_();

  /// For the replies whose failure the player should not notice: the rest of the reply is dropped, unreported.
  static void Quietly(std::string_view handler, FunctionRef<void()> work);

  // The account: vok_game_account.cpp
  void OnLogin(RJMMessage& message);
  void OnRegister(RJMMessage& message);
  void OnHi(RJMMessage& message);
  void OnCheckAdminRights(RJMMessage& message);
  void OnCoinsUpdate(RJMMessage& message);
  void OnRefBonus(RJMMessage& message);
  void OnAchClaim(RJMMessage& message);
  void OnBuyItemRequest(RJMMessage& message);
  void OnGotRenamed(RJMMessage& message);
  void OnGotBanned(RJMMessage& message);
  void OnIPBanned(RJMMessage& message);
  void OnEventStarted(RJMMessage& message);
  void AcceptLogin(RJMMessage& message);
  void ShowEventBanner(std::string_view event);
  static void StoreCoins(int coins);
  /// Also shows them in the player bar.
  void SetCoins(int coins);

  // Entering and leaving lobbies: vok_game_rooms.cpp
  void OnCreateRoom(RJMMessage& message);
  void OnJoinRoom(RJMMessage& message);
  void OnGetMyRoomState(RJMMessage& message);
  void OnPlayerJoined(RJMMessage& message);
  void OnPlayerLeft(RJMMessage& message);
  void OnLeaveRequest(RJMMessage& message);
  void OnGotKicked(RJMMessage& message);
  void OnReconnectToLobby(RJMMessage& message);
  void OnGetRoomList(RJMMessage& message);
  void OnGetRoomListMini(RJMMessage& message);
  void RequestRoom(Action onTimeout);
  void EnterRoom(std::string_view lobbyText);
  void RefuseRoom(const std::string& reason, RJMMessage& message);
  /// False when the server counts no lobbies.
  bool ReadRoomList(RJMMessage& message, FunctionRef<void(const std::string&)> add);
  void LeaveLobbyScreen();

  // The own lobby: vok_game_lobby.cpp
  void OnKick(RJMMessage& message);
  void OnSetTeam(RJMMessage& message);
  void OnStartGame(RJMMessage& message);
  void OnGameStarted(RJMMessage& message);
  void OnLobbyAddBot(RJMMessage& message);
  void OnPropertyChange(RJMMessage& message);
  void OnMarkLobbyAsFriendly(RJMMessage& message);
  void OnSavePreset(RJMMessage& message);
  void OnLoadPreset(RJMMessage& message);
  void OnLoadAllPresets(RJMMessage& message);
  void OnReloadSavedLobbySettings(RJMMessage& message);
  void OnGameChat(RJMMessage& message);
  void StartNow(bool withBot);

  // The other ways into a match: vok_game_joining.cpp
  void OnJoinMatchmaking(RJMMessage& message);
  void OnMatchmakingAboutToStart(RJMMessage& message);
  void OnJoinQueue(RJMMessage& message);
  void OnJoinDirectly(RJMMessage& message);
  void OnWatchRequest(RJMMessage& message);
  void OnBackToGame(RJMMessage& message);
  void OnCheckGameAvaiability(RJMMessage& message);
  /// Gives a refusal's box a button for the queue of the lobby that the message names next.
  void OfferQueue(MessageBox& box, RJMMessage& message);
  void JoinQueue(const std::string& uid, bool passworded);

  // Tournaments: vok_game_tournament.cpp
  void OnTournamentOpen(RJMMessage& message);
  void OnTournamentStarted(RJMMessage& message);
  void OnTournamentGameStarted(RJMMessage& message);
  void OnTournamentSerializedDataReceived(RJMMessage& message);
  void OnTournamentBettingStart(RJMMessage& message);
  void OnTournamentBettingStop(RJMMessage& message);
  void OnTournamentBetAccepted(RJMMessage& message);
  Routine NotifyAndStartTournamentGame_(std::string stage);

  // The chat: vok_game_chat.cpp
  void OnChat(RJMMessage& message);
  void OnChatSpam(RJMMessage& message);
  void OnMessageDeleted(RJMMessage& message);
  void QueueChatHistory(std::string_view history);
  void QueueChatLine(const ChatRecord& record, bool lobbyOnly);
  Routine Mention_(std::string nickname);

  // Statistics and leaderboards: vok_game_statistics.cpp
  void OnGetChatAndStats(RJMMessage& message);
  void OnGetGlobalStats(RJMMessage& message);
  /// The server labels its statistics in English; they are shown in the player's language.
  void ShowStatistics(const std::string& statistics);
  void OnTopPlatformChanged(RJMMessage& message);
  void OnGetLeaderboardChunk(RJMMessage& message);
  void OnLeaderboardPersonalStats(RJMMessage& message);
  void QueueSidePanelRows(std::string_view rows);
  void FollowInvitation();

  // Messages, friends and profiles: vok_game_social.cpp
  void OnMyMessages(RJMMessage& message);
  void OnGetFriends(RJMMessage& message);
  void OnFindFriend(RJMMessage& message);
  void OnShowSimpleProfile(RJMMessage& message);
  void OnManagePlayer(RJMMessage& message);

  // The menu's small actions: vok_game_actions.cpp
  static Node& OpenWindow(std::string_view path);
  Routine DownloadCurrentPollData();
  Routine ToggleExtraMenu_();
  Routine StopConfetti_();

  // The password window: vok_game_password.cpp
  Routine FadeMenu(float from, float to);

  /// The messages that wait to be handled, one a frame.
  std::deque<RJMMessage> forMain;
  float updateTimer = 0;
  RoutineHandle menuFade_;
  Ref<MessageBox> problemBox_;
};

}  // namespace kib
