#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "base/ticks.hpp"
#include "engine/scene/component.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/player_session.hpp"
#include "model/private_message.hpp"
#include "model/rjm_message.hpp"
#include "model/vok_account.hpp"
#include "model/winners_session.hpp"

namespace kib {

class Label;
class LoadingWindow;

/// A profile that waits to travel with the next login.
struct PendingProfile {
  enum class Kind { Register, Edit };

  Kind kind = Kind::Register;
  std::string name;
  int avatar = 0;
};

/// The link to the game host, and the state that every screen shares. The object lives from the menu's start to the
/// next reset, and the tutorial does without it; so all that is static works without one, and outlives it.
class Connection : public Component {
 public:
  /// All listeners share the message and its cursor, which the first finds on the command.
  struct MessageArgs {
    RJMMessage& Message;
  };

  /// Who joined or left which room, and why.
  struct ServerArgs {
    int PlayerID = 0;
    int RoomID = 0;
    int Reason = 0;
    std::string Message;
  };

  /// A room in brief; the screens use the fuller `LobbyGameStamp`.
  struct GameRoom {
    int ID = 0;
    int Players = 0;
    bool Password = false;
    PropertyMap roomProperties;
  };

  static inline Ref<Connection> instance;

  /// Sends at once, with no queue and whatever the socket's state. Does nothing without a connection object.
  static void SocketMessage(const RJMMessage& message);
  /// The same from texts, whole numbers and flags: `Send("Reaction", slot, "Wave")`.
  template <class... Args>
  static void Send(std::string_view command, const Args&... arguments) {
    SocketMessage(RJMMessage::Create(command, std::initializer_list<RJMMessage::Line>{arguments...}));
  }
  static void ScreenChanged(const std::string& screen);
  /// Dropped when the last request was made less than five seconds ago.
  static void RequestSimpleProfile(const std::string& profileId);

  /// Tries three times to connect and log in, then raises `OnOpen` or `LinkEvents::ConnectionFailed`; a refusal ends
  /// the attempts with neither.
  void InitialConnect();
  /// Asks the web host for the game host's address, and opens the socket.
  void Connect(bool forceSecondary);
  void ReupdateCountry();
  void StopThreads() { StopRoutines(); }
  static void DestroySocket();
  /// Acts as if the socket had closed, or failed.
  void ForceDestroySocket() { HandleLoss(); }
  void TriggerError() { HandleError({}); }
  void SelfDestroy();

  void AuthorizeProcess(const std::string& challenge);
  void AfterAuthorize();
  void RJMLogin();
  void RJMRegister();
  static bool OngoingRegister();
  static std::string GetToken();

  /// Handles the messages that matter in every scene, ahead of the listeners of `OnMessage`.
  void RJMParseMessage(RJMMessage& message);

  /// Whether the game host has answered a keep-alive in the last five seconds.
  static bool IsWelcomed();
  /// Whether the player owns the current lobby.
  static bool ImMaster();
  /// How many messages of `Inbox` came from others and have not been seen.
  static int UnseenMessages();
  static bool IsConnectionOkay() { return true; }
  /// Updates or adds the seats of these seat texts, and removes the table's other seats. Throws on a cut text.
  static void RecacheSessions(const std::vector<std::string>& sessions);
  static void CodeBlock(std::string marker) { ExceptionHelper = std::move(marker); }

  static void ShowReconnectingWindow();
  static void HideReconnectingWindow();
  static void ShowRestartCanvas(const std::string& minutesLeft, const std::string& description);
  static void HideRestartCanvas();

  // The windows that any screen can open are defined in services/. An origin is "Canvas" or "Tour".

  /// `HideLoading` closes the tracked ones. A `timeout` of 0 seconds means none.
  static LoadingWindow& ShowLoading(const std::string& caption, bool track = true, int timeout = 0,
                                    Action timeoutAction = {});
  static LoadingWindow& ShowCancelableLoading(const std::string& name, const std::string& caption,
                                              const std::string& description);
  static void HideLoading();
  static void ShowEscapeMenu(const std::string& origin = "Canvas");
  static void ShowFriendList(const std::string& origin = "Canvas");
  static void ShowFriendSearch(const std::string& origin = "Canvas");
  static void ShowOptionsMenu(const std::string& origin = "Canvas");
  static void OpenMyMessagesCanvas(const std::string& origin = "Canvas");
  static void FixFullscreenWindowForCanvas(Node& window, const std::string& origin = "Canvas");
  /// A hint that comes back until the player has confirmed it once.
  static void DidYouKnowMessage(const std::string& reminder, const std::string& caption, const std::string& message);
  static void OpenPopUp(const std::string& address);
  static void RequestPhoneRate(bool diagnostic);
  static void RequestRewardedVideoAd(int rewardType);
  /// "1" for a video that was watched to its end.
  static void RewardedCallback(const std::string& state);
  /// The phone form has no way to upload a picture.
  static void ImageUploadRequest() {}
  static void UploadImageCallback(const std::string& result);

  Event<> OnOpen;
  Event<> OnClose;
  /// A listener's error keeps the message from the listeners after it.
  Event<const MessageArgs&> OnMessage;

  /// Set by the scene that handles the "Login" reply.
  bool LoggedIn = false;
  bool Authorized = false;
  /// Attempts to connect are under way.
  bool Reconnecting = false;
  /// The link has been up, so a loss starts new attempts.
  bool BeenConnected = false;
  /// The host refused the handshake or the login: that is the attempts' answer, and no loss tries again.
  bool Refused = false;
  bool NeedRegister = false;
  /// Lets a pending edit of the profile travel with the login.
  bool NeedChange = false;
  bool InRoom = false;
  bool Banned = false;
  bool ChatBanned = false;
  /// The lobby that is being joined.
  std::string aboutJoinID;
  std::string aboutJoinName;
  std::string aboutJoinPassword = "0";
  /// What F10 shows.
  std::string outLog;
  bool toggleongui = false;

  static constexpr int BuildVersion = 870000;
  static constexpr char KibVersion[] = "73";

  static inline AccountPtr MyAccount;
  static inline LobbyPtr MyLobby;
  static inline std::string MyScreen = "Menu";
  static inline PropertyMap GlobalStats;
  static inline WinnersSession MyWinSession;
  /// The seats of the current match, by slot.
  static inline OrderedMap<int, SeatPtr> PlayerSessions;
  /// -1 without a seat.
  static inline int MySessionSlot = -1;
  static inline bool IsAdmin = false;
  static inline std::vector<LobbyPtr> LobbyList;
  static inline std::vector<std::string> LobbyListMini;
  /// The player's private messages; absent until the game host has sent them.
  static inline std::optional<std::vector<PrivateMessagePtr>> Inbox;
  static inline std::optional<PendingProfile> registerDatas;
  static inline std::vector<Ref<LoadingWindow>> loadingScreens;

  /// While set, a lost socket is left lost.
  static inline bool BlockReconnecting = false;
  static inline bool IsInitialReconnecting = false;
  static inline bool AdsEnabled = true;
  static inline bool AdblockChecked = false;
  static inline bool AdblockEnabled = false;

  static inline Moment LastSocketSendTime = Moment::Now();
  static inline Moment LastSimpleProfileRequestTime = Moment::Now().AddDays(-1);
  static inline Moment LastHiTime = Moment::Now();
  /// When the server's last "Hi" reached the socket, which ends the keep-alive's round trip. It is handed on later,
  /// at the next read of the socket's queue.
  static inline Moment LastHiArrival = Moment::Now();
  /// In characters of payload.
  static inline std::int64_t NetworkUsage_Sent = 0;
  static inline std::int64_t NetworkUsage_Received = 0;
  static inline std::string ExceptionHelper;

 private:
  void Start() override;
  void Step() override;
  void RefreshDebugText();

  void Receive(const std::string& payload);
  void HandleError(const std::string& description);
  void HandleLoss();

  bool IsUp() const;
  void StartAttempts();
  Routine RunAttempts();
  Routine RunAttempt(bool forceSecondary);
  Routine OpenSocket(bool forceSecondary);
  void FinishAttempts();

  void OnAuthorizeRequest(RJMMessage& message);
  void OnAuthorizeProcess(RJMMessage& message);
  void OnLoginReply(RJMMessage& message);
  void OnHi(RJMMessage& message);
  void OnPropertyChanged(RJMMessage& message);
  void OnAchLoad(RJMMessage& message);
  void OnAchievementUnlocked(RJMMessage& message);
  void OnXPProgress(RJMMessage& message);
  void OnServerMessage(RJMMessage& message);
  void OnPrivateMessageSent(RJMMessage& message);
  void OnWritePrivateMessage(RJMMessage& message);
  void OnPrivateMessageReceived(RJMMessage& message);
  void OnYourPrivateMessageSeen(RJMMessage& message);
  void OnSendFriendRequest(RJMMessage& message);
  void OnFriendRequestReceived(RJMMessage& message);
  void OnGotInvited(RJMMessage& message);

  RoutineHandle ReconnectingThread;
  Ref<Label> debugText_;
};

}  // namespace kib
