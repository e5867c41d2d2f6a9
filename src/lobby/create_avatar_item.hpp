#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "model/vok_account.hpp"

namespace kib {

class Label;
class Picture;

/// One player's slot on the lobby screen or the quick-match screen.
class CreateAvatarItem final : public Component {
 public:
  static constexpr int kNoTeam = -1;

  /// Whether the player has chosen the mood that turns the bubbles blue and adds two phrases.
  static bool HasWinterMood(const VokAccount& account);

  /// Empties the slot when there is no account.
  void FillInfo(AccountPtr account);
  /// Lets random avatars fade in and out.
  void ToggleSearching(bool searching);
  void ToggleCrown(bool shown) { Crown->SetActive(shown); }
  void ToggleKickButton(bool shown) { KickButton->SetActive(shown); }
  void ToggleSwitchTeamPanel(bool shown) { SwitchTeamPanel->SetActive(shown); }
  /// A number that is no team hides the team panel.
  void MoveToTeam(int newteam);
  void SayMessage(const std::string& message);
  void DeleteWavingHand();
  /// Removes what an unfinished avatar download has left on the picture.
  void DeleteSpinner();
  void KickClicked();
  void SwitchTeamClicked();

  /// The slot's index in its screen.
  int PlayerID = 0;
  bool IsMatchmakingBlock = false;
  bool IsSearching = false;
  int MyTeam = kNoTeam;
  AccountPtr Account;
  /// Empty while the slot is.
  std::string AccountPlayerID;
  std::string AccountPlayerName;
  int AccountAvatar = 0;

  Ref<Picture> AvatarContainer;
  Ref<Picture> DisconnectedImage;
  Ref<Node> NickCaption;
  /// Stands in the nickname's place while the slot is empty.
  Ref<Node> VacantCaption;
  Ref<Node> Crown;
  Ref<Node> KickButton;
  Ref<Picture> KickButtonImage;
  Ref<Node> SwitchTeamPanel;
  Ref<Label> SwitchTeamButton;
  Ref<Picture> TeamStripe;
  /// The speech bubble, which slides into its parent from above.
  Ref<Node> MessageContent;
  Ref<Node> WavingHand;

 private:
  void Step() override;
  void OnHidden() override { FillInfo(nullptr); }

  void Empty();
  void ShowAvatar(Sprite sprite, Color color);
  void Silence();
  Routine SearchingRoutine();
  Routine BubbleRoutine();

  RoutineHandle NotifyAnim;
  RoutineHandle SearchingThread;
};

}  // namespace kib
