#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/player_session.hpp"
#include "platform/audio.hpp"

namespace kib {

class Animator;
class Label;
class Picture;
class WinnersScene;

/// One seat in the results: who played, the round's points counted up towards the winning score, likes and chat.
class EndPlayerBar final : public Component {
 public:
  static constexpr char kShowClip[] = "PlayerBarShow";

  /// Throws for a lobby without a winning score, and for an unknown team.
  void Paint(SeatPtr seat, WinnersScene& scene);
  void OpenLikeBubble(int likes);
  void LockLikes();
  void LikeHeartClicked();
  void ShowMessage(const std::string& text);
  void ToggleDisconnected(bool disconnected);
  bool IsDisconnected() const;

  Ref<Picture> AvatarSprite;
  Ref<Picture> ContainerImage;
  Ref<Label> NickText;
  Ref<Label> MiniStatsText;
  Ref<Picture> ProgressFill;
  Ref<Animator> AnimController;
  /// A bubble's second child is its text.
  Template PointsBubbleTemplate;
  Ref<Node> PointsBubbleGroup;
  /// A winning bar takes the colour of its second child.
  Ref<Node> WinRays;
  Ref<Picture> DisconnectedIcon;
  /// Its first child is the text.
  Ref<Node> MessageBar;
  /// Holds the like counter, then the heart button.
  Ref<Node> LikeContent;
  int PointsGoal = 0;
  bool Won = false;

 private:
  void Start() override;
  void Step() override;
  void OnPointerEnter(const PointerEvent&) override { Heart().SetActive(!likeLocked); }
  void OnPointerExit(const PointerEvent&) override { Heart().SetActive(false); }

  Node& Heart() const { return LikeContent->Child(1); }
  std::int64_t PointsBeforeRound() const { return std::int64_t{player->Points} - player->LastRoundPointsInTotal; }
  void CreatePointBubbles();
  void UpdateFill(std::int64_t points);
  void UpdateFillWithSound(std::int64_t points);

  Routine PopPointBubbles();
  Routine CountUp();
  Routine Celebrate();
  Routine SlideMessage();
  Routine SayClosingLine();

  std::unique_ptr<AudioSource> Audio;
  SeatPtr player;
  Ref<WinnersScene> sender;
  RoutineHandle MessageThread;
  RoutineHandle likePop_;
  bool likeLocked = false;
};

}  // namespace kib
