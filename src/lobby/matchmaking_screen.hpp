#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ticks.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class CreateAvatarItem;
class Label;
class LobbyGameStamp;
class Picture;

/// The wait for a quick match: who has been found, for how long the player has waited, and the countdown to the start.
/// It asks the server for bots at growing intervals.
class MatchmakingScreen final : public Component {
 public:
  static constexpr int kUsualCountdown = 5;

  /// Set these to have a countdown begin with the next frame.
  static inline bool about2Start = false;
  static inline int about2StartSeconds = kUsualCountdown;

  std::vector<Ref<CreateAvatarItem>> PlayerBars;
  Ref<Picture> SpinningImage;
  Ref<Label> ElapsedTimeText;
  Ref<Label> DescriptionText;

 private:
  void Start() override;
  void Step() override;
  void OnShown() override;
  void OnHidden() override;

  void Reset();
  void CheckLobby();
  void RefreshSlots(const LobbyGameStamp& lobby);
  void CenterSeats();
  void CheckBotFill();
  Routine Countdown(int seconds);

  Moment StartQueueTime;
  Moment AddBotTime;
  float nextCheckTime = 0;
  std::optional<std::string> lastCheckedPlayers;
  bool isStarting = false;
  RoutineHandle startingThread;
};

}  // namespace kib
