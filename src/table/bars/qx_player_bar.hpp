#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/ordered_map.hpp"
#include "base/ticks.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "model/player_session.hpp"

namespace kib {

class Label;
class Picture;
class ThropiesPanel;

/// One seat at the table: name, avatar, points, turn timer, speech bubble and reactions. It also gives a realistic bot
/// its manners. The templates are "Bars/Bar0" to "Bars/Bar10" and "Bars/BarCustom"; they work without a match scene.
class QXPlayerBar final : public Component {
 public:
  static constexpr Vec2 kSize{400, 112};
  static constexpr float kCustomTextMaskWidth = 745.1928f;
  static constexpr float kBubbleHeight = 80;

  // Painting and the turn timer: qx_player_bar.cpp

  void Paint(SeatPtr session);
  /// The seat's name as a bar shows it, with its badges and the host's seat tags.
  static std::string ShownName(const PlayerSession& seat);
  void RefreshName();
  void RepaintAvatar();
  void LoadRemoteBackground();
  void ShowThropies(int count);
  /// Makes it a bar of the top row, whose bubble, reactions and trophies hang below it.
  void LowerDown();
  void ShowUp(float scale);
  /// In world units, towards the middle of the table.
  Vec2 GetForwardPosition(float offset) const;
  void ToggleChatButton(bool visible);
  void ToggleDisconnected(bool visible);
  void ToggleWinAnimation(bool visible);
  /// With the lobby's turn time.
  void StartTicking();
  void StartTicking(int timeleft);
  void StopTicking();

  void NickNameClicked();
  void AvatarClicked();
  void OnChatButtonDown();
  void BarClicked();

  // The bubble and other notices: qx_player_bar_notices.cpp

  void Chat(const std::string& text);
  /// For a long text, which scrolls through the bubble.
  void SayCustom(const std::string& message);
  void IconNotification(Color notifyColor, const Sprite& notifyIcon);
  void BombNotify();
  void RevealStateChanged(bool revealEnabled);
  void SkipAnimation();
  /// An index without a picture is ignored.
  void ShowReaction(int index);
  void Shake();

  // The realistic bot: qx_player_bar_bot.cpp

  void AddRudeScore(const std::string& playerId, int score);
  void OnThrowerSplashFromPlayer(const std::string& playerId);
  void OnDrewCardsFromPlayer(const std::string& fromPlayer, int cards);
  void OnCardsSentToDraw(const std::string& fromPlayer, int cards);
  void OnMessageFromPlayer(const SeatPtr& session, const std::string& chatMessage);
  void BotAfterIWon();
  std::optional<std::string> GetRudestPlayer() const;

  SeatPtr mySession;
  bool isUp = false;
  /// The scale that the bar has once it has popped in.
  float RestScale = 1;
  /// The seat made the call in time this turn.
  bool SaidVok = false;
  /// The slot that is blamed when this seat has to draw.
  int PlayerBeforeMe = 0;
  /// How rude this seat has been to the others.
  int TotalRudePoints = 0;
  float TimeLeft = 0;
  float TimeMax = 0;
  /// The number of a downloaded background, or -1.
  int CustomBackgroundID = -1;
  Moment HisLastTurnTime = Moment::Now();
  Moment LastReactionTime = Moment::Now();
  Ref<Node> ReactionObject;

  // Filled by the template: qx_player_bar_view.cpp

  /// The bar's own picture.
  Ref<Picture> Plate;
  Ref<Picture> CustomBackground;
  /// On the bar's child "Avatar".
  Ref<Picture> Avatar;
  Ref<Label> Level;
  Ref<Label> NickName;
  Ref<Label> Points;
  Ref<Picture> Progress;
  /// Holds the bubble's pieces, and lies on the edge that faces the bar.
  Ref<Node> BubbleRoot;
  Ref<Picture> NotifyBubble;
  Ref<Picture> BubbleTail;
  Ref<Label> ChatText;
  Ref<Label> CustomText;
  Ref<Node> CustomTextMaskRect;
  Ref<Node> CustomTextRect;
  Ref<Picture> NotifyIcon;
  Ref<Node> WinAnimation;
  Ref<Node> DisconnectedIndicator;
  Ref<Node> ChatButton;
  Ref<ThropiesPanel> Trhopies;
  float magicnumber = 0;

 private:
  using Lines = std::span<const std::string_view>;

  void Start() override;
  void Step() override;
  Routine WatchChatButton();

  /// Notices open towards the middle of the table, where there is room: 1 is above the bar and -1 below it.
  float NoticeSide() const;
  /// The place, or beside the bar when something of this size would hide another bar there.
  Vec2 OffTheOtherBars(Vec2 place, Vec2 size) const;
  void PutTrophiesOnNoticeSide();
  void TurnBubble(float side);
  void OpenBubble(Node& content, float contentWidth, Color color);
  Routine ShowBubble();
  void ScrollCustomText();
  Routine AnimateReaction(Ref<Node> reaction);

  bool IsRealisticBot() const;
  static bool ShallInteract();
  void ArmBotTimers();
  void HandleBotInteractions();
  void TriggerBotChatInteraction(std::optional<std::string_view> forceContent, bool forceInteract);
  void TriggerBotThrowInteraction(const std::optional<std::string>& forceId);
  void TriggerBoredBot();
  void BotSayHiBack(bool forced);
  std::string_view PickFreshLine();
  std::optional<std::string> PickThrowTarget() const;
  void SayLater(float waitTime, Lines lines, bool forceInteract = false);
  void ThrowLater(float waitTime, std::optional<std::string> target);
  void AnswerBigDraw(const std::string& player, int cards, Lines lines);
  Routine RunDelayed(float waitTime, Action delayedTask);

  bool showedUp = false;
  bool loweredDown = false;
  /// Where the template puts the win animation, taken when it first shows.
  std::optional<Vec2> winAnimationPlace;
  bool custommessageread = false;
  float scrollsize = 0;
  float scrollsleep = 0;
  float actualscrollpos = 0;
  Vec2 beforeShakePosition;
  RoutineHandle ReactionThread;
  RoutineHandle alertThread;
  RoutineHandle shakeThread;

  OrderedMap<std::string, int> rudePlayerScores;
  std::vector<std::string_view> ChatHistory;
  bool RealBot_SaidHiBack = false;
  float NextChatTime = 0;
  float NextThrowTime = 0;
  float NextBoredTime = 0;
  Moment LastChatTime = Moment::Now();
  Moment LastTomatoTime = Moment::Now();
};

}  // namespace kib
