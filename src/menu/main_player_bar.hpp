#pragma once

#include <array>
#include <string>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class Label;
class Picture;

/// The own player's strip along the top of the menu: avatar, name, level, latency, coins and the daily bonus.
class MainPlayerBar final : public Component {
 public:
  static constexpr float kRestScale = 0.8f;

  /// Shows the own account, and counts up the experience that was gained since it was last shown.
  void PaintAndShow();
  void SetProgressbarFromPoints(int experience);
  void AnimateProgress(int change);
  /// The notice shows once for each visit of the menu.
  void ShowDailyBonus(int coins, int coinsAfter);
  void RefreshLatencyBar();

  void LatencyClicked();
  void CoinsClicked();
  void AvatarClicked();

  Ref<Picture> Avatar;
  Ref<Label> NickText;
  Ref<Label> StatusText;
  Ref<Label> ProgressText;
  Ref<Picture> ProgressFill;
  Ref<Label> CoinsText;
  /// The name of the count-up's tick.
  std::string PointClip;
  /// For three, two and one bars.
  std::array<Color, 3> LatencyColors;
  Ref<Node> LatencyBar;
  Ref<Node> DailyBonusObject;

 private:
  void Start() override;
  void OnHidden() override;

  Routine Show();
  Routine AnimateProgress_(int gain);
  Routine DailyBonus(int coinsAfter);

  std::string LevelString;
  RoutineHandle countUp_;
  RoutineHandle bonus_;
};

/// An inactive bar along the top edge of its parent.
kit::Element PlayerBarStrip();

}  // namespace kib
