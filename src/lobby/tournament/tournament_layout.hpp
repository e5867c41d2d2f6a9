#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Fade;
class Label;
class Picture;
class TournamentPlayerBar;
class TournamentPlayerBarRecord;
class TournamentStage;

/// The tournament's screen: the bracket, which it keeps up to date by polling, the betting panel, and the notice
/// that announces the player's next match.
class TournamentLayout final : public Component {
 public:
  static constexpr int kMostStages = 8;
  /// Of groups, and of places.
  static constexpr int kMostPerStage = 64;

  static Ref<TournamentLayout> Get() { return last; }

  void Show();
  /// Swaps the screen in or out behind a black overlay; hiding ends by deactivating it.
  Routine StartHideShowAnimation(bool show, float delay);
  void CreateLayoutFromBase64(std::string_view text);
  void UpdateBarRecordsFromBase64(std::string_view text, int actualStage, bool finished, bool ongoingMatch);
  /// Null when the bracket has no such place.
  TournamentPlayerBar* GetBarFromPosition(std::string_view position) const;
  void ChangeBackgroundIndex(int index);
  void ShowFullScreenNotify(const std::string& h1, const std::string& h2, const std::string& h3, bool loading);
  void HideFullScreenNotify();
  void LeaveClicked();
  void ReconnectClicked();

  void ShowBettingLayout();
  void HideBettingLayout();
  void OnBetConfirmed(int myBet);
  void OnBetIncreaseClicked() { ChangeBet(kBetStep); }
  void OnBetDecreaseClicked() { ChangeBet(-kBetStep); }

  static inline std::string TournamentUID;
  /// The text of the tournament's `TournamentHierarchy`.
  static inline std::string Layout64;
  static inline Ref<TournamentLayout> last;

  bool IsFinished = false;
  bool BetConfirmed = false;
  /// The seconds that the time bar takes to empty.
  float BettingTimeSpeed = 10;

  /// For a bet that stands, and for one that is lost.
  std::vector<Color> CoinColors;
  /// The backdrop's top and bottom colours, by stage.
  std::vector<Color> BackgroundGradients1;
  std::vector<Color> BackgroundGradients2;
  std::string_view CountdownSound = "bet_countdown";
  std::string_view ClickSound = "bet_click";
  std::string_view WinSound = "tournament_win";
  std::string_view LoseSound = "tournament_lose";

  Template StageTemplate;
  /// Bars and separators go into its child "Places".
  Template StageGroupTemplate;
  Template SeparatorTemplate;
  Template PlayerBarTemplate;

  Ref<Node> Background;
  Ref<Picture> BackgroundGradient;
  Ref<Node> DynamicGroups;
  Ref<Node> DynamicGroupsTransform;
  Ref<Fade> DynamicLayoutGroup;
  Ref<Node> BigLoading;
  Ref<Node> TournamentInfoPanel;
  Ref<Label> TourIDValueText;
  Ref<Label> LeaveButtonCaption;
  Ref<Label> LeaveButtonDescription;
  Ref<Node> ReconnectButton;
  Ref<Picture> FakeCourtains;

  Ref<Node> FullScreenNotification;
  Ref<Fade> FullScreenNotificationGroup;
  std::vector<Ref<Label>> FullScreenNotificationLines;
  Ref<Node> FullScreenNotificationLoading;
  Ref<Fade> BettingGroup;
  Ref<Label> ActualBetText;
  Ref<Picture> BettingTimeleftProgress;
  /// These obscure the bracket behind the notice and behind the betting panel.
  std::vector<Ref<Picture>> Veils;

 private:
  static constexpr int kBetStep = 5;

  void OnShown() override { last = this; }
  void Start() override;
  void Step() override;

  Routine FadeCourtains(float target);
  void CheckLayoutHierarchy();
  void AddGroup(Node& column, const TournamentStage& stage, int firstPlace, int places);
  void RefreshLeaveButtonLayout();
  /// The screen does not live through a match, and the bet must: the host's own record of it brings it back.
  void TakeHostsBet(const TournamentPlayerBarRecord& record);
  void Abandon();

  Routine FadeInOverBracket(Ref<Fade> group);
  Routine EaseOverBracket(Ref<Fade> group, bool shown);
  Routine StartBettingLayout();
  Routine StopBettingLayout();
  void StepBettingTime();
  void ChangeBet(int change);
  void SetBet(int coins);

  float nextUpdateTime = 0;
  float OpenTime = 0;
  int actualBet = 0;
  bool BettingCountdownStarted = false;
  int ActualBackgroundGradient = 0;
  RoutineHandle HideShowRoutine;
  /// The fade-in of the notice or of the betting panel; starting one stops the other.
  RoutineHandle FullscreenNotifyRoutine;
  RoutineHandle noticeFade_;
  std::optional<std::string> SerializedHierarchy;
  bool HierarchyLoaded = false;
  std::vector<Ref<TournamentPlayerBar>> tournamentBars;
};

}  // namespace kib
