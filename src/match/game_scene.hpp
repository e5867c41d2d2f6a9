#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/player_session.hpp"
#include "model/qx_turn_progress.hpp"
#include "net/connection.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class CardInfoBar;
class ChooseSpotScene;
class CustomIngameChat;
class DragDropCardIndicator;
class GameArrowIndicator;
class IGameActor;
class InGameChatWindow;
class MessageBox;
class Picture;
class QXButton;
class QXCard;
class QXCardPile;
class TurnButtons;
class WaitingForPlayersPanel;
class WhosWatchingDialog;

/// The controller of the match scene. The server decides the match; this shows what it is told, one message a frame,
/// and every view of the table reaches the match through it. Each group of operations has a source file of its own.
class GameScene final : public Component {
 public:
  // The scene's life: game_scene.cpp

  /// Without a name: "Watching" or "Game".
  void SendMyScreen(const std::string& screenName = {});
  /// Turns the other hands face up, where the kind of match allows it.
  void StartWatching();
  void StopWatching();
  void StartLeaving();
  Routine ForcedLeave();
  void SettingsChanged();
  void LoadSceneBackground();
  /// Holds back the server's messages, the player's cards and the bots.
  void BlockInput(int seconds);
  void UnblockInput() { InputBlockDuration = 0; }
  bool IsInputBlocked() const;
  void StartActing(const std::string& actorName);
  bool IsActing() const { return static_cast<bool>(ActualGameActor); }

  /// Null for a slot without a seat.
  static SeatPtr SeatAt(int slot) { return Connection::PlayerSessions.GetOr(slot); }
  /// Absent for a slot without a seat, and until the round's set-up has reached it.
  static Ref<QXPlayerBar> BarAt(int slot);
  static Ref<QXCardHolder> HolderAt(int slot);
  static bool IsMySlot(int slot) { return slot == Connection::MySessionSlot; }
  static bool IsMyAccount(const PlayerSession& seat);
  /// Whether the player has blocked or muted that account.
  static bool IsSilenced(int accountId);
  /// Whether the current lobby has this rule on.
  static bool IsRuleOn(std::string_view rule);

  // Frames and keys: game_scene_frame.cpp

  void TriggerMyReaction(int reaction);
  /// The pause console, or the escape menu while an actor is attached.
  void OpenPauseMenu();
  void ToggleReactionDialog();
  /// It stays hidden; a developer shows it by hand.
  void AddDebugOverlay(Node& canvas);

  // Messages: game_scene_messages.cpp

  void ParseMessage(RJMMessage& message);
  /// Updates the connection's seats from a message's line.
  static void ApplySeatList(std::string_view line);
  /// Updates the current lobby, which is made when there is none.
  static void ApplyLobby(std::string_view line);
  /// The cards of a text that has one on each line.
  static std::vector<CardPtr> ReadCards(std::string_view lines);

  // Setting a round up: game_scene_round.cpp

  /// Takes the place of a set-up that is still running.
  void StartRoundRemotely(CardPtr startcard, bool isreconnecting, int actualplayer, int timeleft, int watchers);
  QXPlayerBar* CreatePlayerBar(int skin);
  QXCardHolder* CreateCardHolder(int slot, bool full, float scale, int skin);
  void DestroyAllBars();
  void ClearGameSessionObjects();

  // The cards: game_scene_cards.cpp

  /// Does not register the card. Null after an error.
  QXCard* CreateNewCard(CardPtr data, int side);
  void RegisterCard(const std::string& uid, QXCard& card, bool destroyifexists);
  void UnregisterCard(std::string_view uid);
  void DestroyCard(QXCard& card);
  QXCard* GetCard(std::string_view uid) const;
  void DestroyAllCards();
  /// Null for a name that no face has.
  const Template* GetTemplateFromCardContent(std::string_view content) const;
  static int GetCardPointValue(const QXDoubleSidedData& card, int side);
  static QXCardColor GetCardColor(const QXDoubleSidedData& card, int side);
  void ChangeCardNumberValue(QXCard& card, int light, int dark);
  void SetCardNote(const std::string& uid, std::string_view note);
  void RemoveCardNote(const std::string& uid, std::string_view note);
  bool CardNoteExists(std::string_view uid, std::string_view note) const;
  /// Lays this face on the table, unless it is on top already.
  void RefreshLastCardWithData(const QXCardData& data);
  void FadeoutOldCards();
  /// Puts a card on the table with the side in play up.
  void LayFaceUp(QXCard& card);
  static CardPtr WithBothFaces(const QXCardData& face, std::string uid);
  /// Sends a card into the hand that it belongs to, with that hand's side and covering.
  void ReturnToHand(QXCard& card);

  // Marks and sounds of the table: game_scene_table.cpp

  void MoveGlowingToPlayer(const PlayerSession& seat);
  void SpawnDirectionArrow(int direction);
  void PlaceSound();
  void PlayKibSound(int index, bool failed);
  void PlayPlupSound(float volume, float pitch);
  /// Sweeps a band of light across the picture.
  void ApplyShineMaterial(Picture& image);
  void ApplyNormalMaterial(Picture& image);
  /// Shows on every card in a hand what it is worth.
  void ShowCardRewards();
  void RefreshAutoHoveringState();
  void OnPlayerChatMessage(const SeatPtr& from, const std::string& message);
  void OnPlayerThrewTomato(const SeatPtr& from, const SeatPtr& to);
  static SeatPtr GetRudestPlayer();

  // The player's actions: game_scene_actions.cpp

  void ColorChosen(const std::string& color);
  void TryLuckClicked();
  /// With `reminder`, the player is told of the mouse shortcut.
  void VokClicked(bool reminder);
  void DontWannaClicked(bool reminder);
  void ToggleDontWannaRestriction(bool enabled);
  /// The player drew or laid a card in this turn.
  void AfterOwnMove();
  void StartKibHelperHand();
  void StopKibHelperRoutine();
  void FastChatClicked();
  void TomatoButtonClicked();
  void LocalPlayerHoverChanged(const std::string& uid);
  void ToggleDragDropIndicator(bool visible);
  void OpenGameConsole();
  void LeaveClicked();

  // Tomatoes: game_scene_tomatoes.cpp

  /// In world units. With a locking object, the tomato follows that instead.
  void ThrowTomato(Vec2 fromPosition, Vec2 toPosition, bool upsideDown, int skin, Action onFinish = {},
                   Ref<Node> keepLockingObject = {});

  // Results and notices: game_scene_results.cpp

  /// With `raycast`, the notice catches the pointer.
  void ShowMyWinResults(const std::string& text, bool raycast);

  // Pointing arrows: game_scene_arrows.cpp

  /// A node gets at most one arrow.
  void ShowArrowIndicatorForObject(Node& forObject, Vec2 offsetPosition);
  void ShowArrowIndicatorForCard(QXCard& card);
  void DeleteArrowIndicatorForObject(const Node& forObject);

  static inline Ref<GameScene> instance;
  /// Set by the menu; the scene then asks for the running game, once.
  static inline bool Rejoining = false;
  /// Until it is set, cards and the pile ignore input.
  static inline bool MatchInitialized = false;
  static inline bool IsWatching = false;
  static inline std::string WatchingGameUID;
  static inline bool IsTournament = false;
  /// The other hands lie face up.
  static inline bool HasStartedWatching = false;
  /// The watched game has been asked for; the menu clears it.
  static inline bool WatchingInitialized = false;

  Ref<IGameActor> ActualGameActor;
  std::vector<Ref<GameArrowIndicator>> ArrowIndicators;
  bool IsMatchmaking = false;
  bool GotKicked = false;
  /// The views of the cards, by uid.
  OrderedMap<std::string, Ref<QXCard>> allCards;
  PropertyMap ProgressProperties;
  QXTurnProgress TurnProgress;
  bool IsLeaving = false;
  bool IWonRound = false;
  /// Hovering raises it, and it eases back to 1.
  float SelectCardPitch = 1;
  int MyWinPoints = 0;
  SeatPtr LastTurnSession;
  int LastPlayerSlot = 0;
  Event<QXCard&> OnCardAboutToDestroy;
  Event<QXCard&> OnCardCreated;
  Event<QXCard&> OnCardPlaced;
  /// How slowly realistic bots play, from 0 to 3.
  int BotSpeed = 0;

  // Filled by the scene's builder: game_scene_view.cpp

  Ref<Node> mainCanvas;
  Ref<Node> TableTransform;
  Ref<Node> BarsTransform;
  /// The parent of the cards that lie on the table.
  Ref<Node> PlacedCardsTransform;
  Ref<Node> HoldersTransform;
  /// Thrown tomatoes fly here: over the table and its buttons, under every window.
  Ref<Node> EffectsTransform;
  std::vector<Ref<Node>> Blockers;
  std::vector<Ref<Node>> FullHolderPositions;
  std::vector<Ref<Node>> HolderPositions;
  std::vector<Ref<Node>> BarPositions;
  Ref<Picture> ActualPlayerGlowing;
  Ref<QXCardPile> CardPileObject;
  Ref<DragDropCardIndicator> DragDropIndicator;
  Ref<WaitingForPlayersPanel> WaitingPanel;
  Ref<ChooseSpotScene> ChooseSpotWindow;
  Ref<CardInfoBar> TutorialBar;
  Ref<Node> ChooseColorPanel;
  Ref<kib::WhosWatchingDialog> WhosWatchingDialog;
  Ref<CustomIngameChat> CustomChat;
  Ref<kib::InGameChatWindow> InGameChatWindow;
  Ref<Node> ChatReactionDialog;
  Ref<kib::TurnButtons> TurnButtons;
  Ref<QXButton> VokButton;
  Ref<QXButton> SkipTurnButton;
  Ref<QXButton> TryLuckButton;
  Ref<Picture> TurnButtonCourtains;
  Ref<Picture> KibHandHelper;
  Ref<Node> MyWinResults;
  Ref<Node> TomatoButton;

  Template CardTemplate;
  Template CardRewardIndicator;
  Template CardHolderTemplate;
  Template FastChatTemplate;
  Template FastPickupWindowTemplate;
  Template DirectionArrowTemplate;
  Template ArrowIndicatorTemplate;
  Template ConsoleTemplate;
  Template BarReactionIcon;
  Template BombGM_SparklingAntena;
  Template BombGM_BombCover;
  Template SwitchWithWindow;
  /// In the orders of `kNormalFaceNames` and `kFlipFaceNames`.
  std::vector<Template> NormalCardTemplates;
  std::vector<Template> FlipCardTemplates;

  Sprite BombGM_BombSprite;
  Sprite PBIcon_Skip;
  Sprite PBIcon_RevealCards;
  std::vector<Sprite> BarReactionSprites;
  std::vector<Sprite> ThrowerSprites;

  ClipPtr BombGB_BoomSound;
  ClipPtr ShuffleSound;
  ClipPtr SoundTurn;
  ClipPtr SoundSkipAlert;
  ClipPtr SelectCardSound;
  ClipPtr WinSound;
  ClipPtr PlupSound;
  ClipPtr FallbackVokSoundPack;
  std::vector<ClipPtr> PlaceSounds;
  /// A dealt card, then a drawn one.
  std::vector<ClipPtr> DrawSounds;
  std::vector<ClipPtr> ChatSounds;

  /// Red, green, blue and yellow, as the player's chosen shop item has them.
  std::array<Color, 4> NormalCardColor;

 private:
  void Start() override;
  void OnDestroyed() override;
  void Instance_OnMessage(const Connection::MessageArgs& e) { forMain.push_back(e.Message.Clone()); }
  void AnnounceMyself();
  void PaintColorButtons();
  void UserRepositions();
  void RecoverHands();
  void RecoverHand(const PlayerSession& seat);
  static bool LeaveIfWatchingAnotherGame();

  void Step() override;
  void LogDiagnostics();
  void SweepShine();
  void HandleShortcuts();
  void HandleNextMessage();
  /// False when the key has used up the frame.
  bool HandleEscape();
  void HandleReactionKeys();
  void UpdateActualPlayerGlowing();

  Routine StartRound(CardPtr startcard, bool isreconnecting, int actualplayer, int timeleft, int watchers);
  Routine SeatPlayers(bool isreconnecting);
  Routine Deal();
  void RestoreHands();
  void PlaceStartCard(const CardPtr& startcard);
  void ShowPile(int watchers);
  void OfferToUncoverCards();

  Routine ShowCardRewardsRoutine();
  Node& ShowCardReward(QXCard& card);
  void RefreshDirectionArrow();

  // Seats and rounds: game_scene_seats.cpp
  void OnChooseSpotStart(RJMMessage& message);
  void OnPlayersOnSceneState(RJMMessage& message);
  void OnPlayerSessions(RJMMessage& message);
  void OnPreparedAndStarted(RJMMessage& message);
  void OnRestoreGameConnection(RJMMessage& message);
  void OnIWasLate(RJMMessage& message);
  void OnStartGame(RJMMessage& message);
  void RestoreGame(RJMMessage& message);
  void RefuseRestore(RJMMessage& message);
  void DismissWaitingPanel();
  bool IsWaitingPanelShown() const;
  bool IsSeatChooserShown() const;

  // Turns: game_scene_turns.cpp
  void OnFirstTurn(RJMMessage& message);
  void OnNextTurn(RJMMessage& message);
  void OnStartTicking(RJMMessage& message);
  void OnColorRequest(RJMMessage& message);
  void OnDirectionChanged(RJMMessage& message);
  void OnSkipped(RJMMessage& message);
  void OnSaidVok(RJMMessage& message);
  void OnVokFailed(RJMMessage& message);
  void OnExecuteBotTurn(RJMMessage& message);
  void PassTurn(RJMMessage& message);
  void MoveTurnMarks(int slot);
  void OfferTurnButtons(int slot, bool mayTryLuck);
  /// A player who has finished the round, or whose round is over, has no turn left to act in.
  void PutTurnButtonsAway();
  void CountDownUncovering();
  Routine SkipPlayersWithPause(std::string skipped);

  // Plays and draws: game_scene_plays.cpp
  void OnPlace(RJMMessage& message);
  void OnPlaceFail(RJMMessage& message);
  void OnPlayerDrew(RJMMessage& message);
  void OnDrawFail(RJMMessage& message);
  void OnColorChosen(RJMMessage& message);
  void OnCardHovered(RJMMessage& message);
  Routine DrawCardsWithPause(int holder, std::vector<CardPtr> cards);

  // The call reminder: game_scene_actions.cpp
  Routine StartKibHelperHandRoutine();

  // Bots: bot_player.cpp
  Routine BotTurn(int slot);

  // Special cards: game_scene_special_cards.cpp
  struct NewNumbers {
    std::string uid;
    int light = 0;
    int dark = 0;
  };
  void OnBlackHoleTriggered(RJMMessage& message);
  void OnTurnStolen(RJMMessage& message);
  void OnSwitchWithRequest(RJMMessage& message);
  void OnCardsSwitched(RJMMessage& message);
  void OnWildWatcherStart(RJMMessage& message);
  void OnSpecialCardsDisarmed(RJMMessage& message);
  void OnCardNumbersShuffled(RJMMessage& message);
  void OnSkipAll(RJMMessage& message);
  Routine BlackHoleRoutine();
  /// One after the other, each with the seat that lists it.
  Routine MoveEveryCard(std::function<void(QXCard&, const PlayerSession&)> move);
  void GiveCardTo(QXCard& card, const PlayerSession& seat);
  void ShowSwitchWithWindow(int type);
  static void RemoveSwitchWithWindow();
  Routine ShuffleNumbersDelayed(std::vector<NewNumbers> changes);

  // The lobby's modes: game_scene_modes.cpp
  void OnSideFlipped(RJMMessage& message);
  void OnBombStartTicking(RJMMessage& message);
  void OnBombStopTickingForCard(RJMMessage& message);
  void OnBombPlayerBoomed(RJMMessage& message);
  void OnStartFastPicking(RJMMessage& message);
  void OnStopFastPicking(RJMMessage& message);
  void OnPlayerFastPickedCard(RJMMessage& message);
  void OnTimeExpiredPunishment(RJMMessage& message);
  void OnRulesChanging(RJMMessage& message);
  Routine OpenFastPickWindow(std::string offer, float delay);

  // Tomatoes: game_scene_tomatoes.cpp
  void OnThrowTomato(RJMMessage& message);
  void OnTomatoGiven(RJMMessage& message);
  void OnTomatoTaken(RJMMessage& message);
  void ShowTomatoButton();
  Routine ThrowTomato_(Vec2 fromPosition, Vec2 toPosition, bool upsideDown, int skin, Action onFinish,
                       Ref<Node> keepLockingObject);

  // The round's end: game_scene_results.cpp
  void OnRoundEnd(RJMMessage& message);
  void OnPlayerWon(RJMMessage& message);
  void OnMyWinResults(RJMMessage& message);
  void OnPaidForGame(RJMMessage& message);
  void OnSessionStats(RJMMessage& message);
  void OnProgressPropertyChanged(RJMMessage& message);
  void OnBroadcastProgressProperties(RJMMessage& message);
  void OnTournamentGameFinished(RJMMessage& message);
  void OnTournamentSerializedDataReceived(RJMMessage& message);
  Routine HideWinResultsLate();
  Routine TournamentGameFinished_() { return ForcedLeave(); }

  // Chat, and who comes and goes: game_scene_players.cpp
  void OnGameChat(RJMMessage& message);
  void OnCustomChat(RJMMessage& message);
  void OnReaction(RJMMessage& message);
  void OnPlayerLeft(RJMMessage& message);
  void OnPlayerRejoined(RJMMessage& message);
  void OnMasterChanged(RJMMessage& message);
  void OnRenamePlayer(RJMMessage& message);
  void OnJoinRoom(RJMMessage& message);
  void OnGotKicked(RJMMessage& message);
  void OnAFKKicked(RJMMessage& message);
  void OnLeaveRequest(RJMMessage& message);
  void OnSpecatorsUpdate(RJMMessage& message);
  void OnGetWatchers(RJMMessage& message);
  void OnShowSimpleProfile(RJMMessage& message);
  void OnLogin(RJMMessage& message);
  static void ShowQXProfile(const AccountPtr& account, bool myFriend);

  Ref<Connection> con = Connection::instance;
  std::deque<RJMMessage> forMain;
  Ref<Node> sceneBackground;
  /// Tags by card uid; they outlive the cards' views.
  PropertyMap cardNotes;
  ClipPtr KibSoundPack;
  float CardShineValue = 0;
  std::vector<Ref<Picture>> shining_;
  float InputBlockedTime = 0;
  float InputBlockDuration = 0;
  std::string lastHoveredCard;
  std::int64_t lastKbSent = 0;
  std::int64_t lastKbReceived = 0;
  std::string watchlog;
  int offeredSeats_ = 0;
  /// Asked again on every rejoin, but never twice at once.
  Ref<MessageBox> uncoverQuestion_;
  RoutineHandle roundSetUp_;
  RoutineHandle winResultsHiding_;
  RoutineHandle fastPickOpening_;
  RoutineHandle KibHelperRoutine;
  RoutineHandle BotTurnThread;
};

}  // namespace kib
