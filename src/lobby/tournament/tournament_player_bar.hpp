#pragma once

#include <optional>
#include <string>

#include "base/color.hpp"
#include "base/ticks.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "model/tournament_player_bar_record.hpp"

namespace kib {

class Label;
class Picture;
class TournamentLayout;

/// One place of the bracket: a banner while it is empty, else its player and how they fare.
class TournamentPlayerBar final : public Component {
 public:
  /// Stage and place, as in "1x3".
  std::string BlockPosition() const;
  /// Redraws only when the record's state is another than the one shown. A hidden bar ignores it.
  void UpdateState(const TournamentPlayerBarRecord& record);
  void ShowAsBanner(const std::string& caption, const std::optional<std::string>& description, bool isLoading);
  /// A negative bet is a lost one.
  void ShowAsPlayer(const std::string& displayName, const std::string& displayAvatar, int displayPoints,
                    std::int64_t betValue);
  void AvatarClicked();
  void WatchButtonClicked();

  Ref<TournamentLayout> layout;
  int StageIndex = 0;
  int ChildIndex = 0;
  TournamentGroupRecordType Type = TournamentGroupRecordType::Loading;
  std::optional<TournamentPlayerBarRecord> LastRecord;
  bool IsLoading = false;

  Ref<Picture> Banner;
  Ref<Label> BannerCaption;
  Ref<Label> BannerDescription;
  Ref<Node> LoadingCircle;
  Ref<Node> Panel;
  Ref<Node> Avatar;
  Ref<Node> AvatarRays;
  Ref<Picture> DisplayAvatar;
  Ref<Label> DisplayNameText;
  Ref<Picture> ProgressFill;
  Ref<Label> ProgressText;
  /// Its first child is the amount's label.
  Ref<Picture> BetCoin;
  Ref<Node> WatchButton;
  Ref<Node> Notification;
  Ref<Picture> NotificationContent;
  Ref<Picture> NotificationIcon;
  Ref<Label> NotificationText;
  Color NeutralColor, SuccessColor, FailureColor, ProgressColor, WinnerColor;
  Sprite SuccessIcon, FailureIcon, ProgressIcon;

 private:
  void Start() override;
  void Step() override;

  void Redraw(const TournamentPlayerBarRecord& record);
  void HideAll();
  void ShowNotification(const Sprite& icon, Color color, const std::string& text);
  std::string PlayingText() const;
  Routine Shine(float delay);
  Routine StartScaleAnimation();

  /// Absent when the host sent no possible time.
  std::optional<Moment> StartedPlayingTime;
  RoutineHandle shineRoutine;
  RoutineHandle scaleRoutine;
};

}  // namespace kib
