#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/player_session.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class EndPlayerBar;
class Label;
class Picture;
class RJMMessage;
class TextInput;

/// The controller of the results scene. It announces the round's winners, shows everybody's points, counts down to
/// what comes next, and follows the server back to the table, the lobby or the menu.
class WinnersScene final : public Component {
 public:
  static constexpr char kWinnerClip[] = "WinnerContainer";

  void ParseMessage(RJMMessage& message);
  void ShowWinnerAnimationEnd() { ShowSummary(); }

  void ChatClicked();
  void JoinAsAPlayerClicked();
  void JoinAsAPlayerPasswordConfirm();
  void CloseClicked();

  /// Filled during the match, by the server.
  static inline PropertyMap SessionStats;

  Ref<Node> EasterSummary;
  Template SummaryPlayerTemplate;
  /// Its second child holds the picture.
  Template WinnerAvatarTemplate;
  Ref<Node> SummaryPlayersContainer;
  Ref<Node> CanvasTransform;
  Ref<Node> WinnerAvatarsContainer;
  Ref<Node> MainCanvas;
  Ref<Node> WinnerContainer;
  Ref<Label> WinnersNameText;
  Ref<Label> WinnersDescriptionText;
  Ref<Node> SummaryContainer;
  Ref<Node> BackgroundObject;
  ClipPtr WinSound;
  /// Each bar that reaches the winning score sounds a little higher.
  float WinPitch = 1;
  Ref<Node> CaptionRect;
  Ref<Label> CaptionText;
  Ref<Picture> TimeleftProgressFill;
  Ref<Picture> CloseFill;
  Ref<Label> TimeleftCaption;
  Ref<Label> TimeleftDescription;
  bool Ticking = false;
  /// The countdown's length in seconds.
  float TickingSpeed = 10;
  bool IsLeaving = false;
  /// By player id.
  OrderedMap<std::string, Ref<EndPlayerBar>> SummaryBars;
  std::vector<ClipPtr> ChatSounds;
  Template FastChatTemplate;
  Ref<Node> PasswordMakerObject;
  Ref<TextInput> PasswordMakerInput;
  Ref<Node> JoinAsPlayerButton;

 private:
  void Start() override;
  void Step() override;
  void StartTicking();
  void CountDown();
  int SecondsLeft() const;
  void HandleEscape();
  void Leave();
  Routine ForcedLeave();
  static void FadeOutMusic();

  // Winners and the summary: winners_scene_summary.cpp
  void ShowWinners();
  void CreateWinnerAvatar(const PlayerSession& seat);
  void ShowWinnerEffect(int effect);
  void ShowSummary();
  void ShowFinalSummary();
  EndPlayerBar* CreateSummaryPlayer(const SeatPtr& seat);
  Routine CheckSummaryLayout();

  // The server's messages: winners_scene_messages.cpp
  void OnStartSoon(RJMMessage& message);
  void OnBackToGame(RJMMessage& message);
  void OnBackToLobby(RJMMessage& message);
  void OnBackToLobbyMM(RJMMessage& message);
  void OnLeaveRequest(RJMMessage& message);
  void OnJoinQueue(RJMMessage& message);
  void OnPlayerLeft(RJMMessage& message);
  void OnPlayerRejoined(RJMMessage& message);
  void OnLikeSent(RJMMessage& message);
  void OnGameChat(RJMMessage& message);
  void OnRestoreGameConnection(RJMMessage& message);
  void OnLogin(RJMMessage& message);

  Ref<Node> actualFastChat;
  std::vector<int> createdEffects;
  std::string NewSomethingStartsString;
  std::string NewSomethingStartsSoonString;
  std::string HaveWinnerString;
};

}  // namespace kib
