#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class Label;

/// Slides in over any scene, counts gained experience up on a level bar, and celebrates each new level.
/// Its first child is the sliding panel.
class XPChangedWindow final : public Component {
 public:
  /// Does nothing while a notice is showing.
  static void Show(int pointsBefore, int pointsAfter, bool vipDouble);

  Ref<Label> ActualLevelText;
  Ref<Label> NextLevelText;
  Ref<Label> ActualXPStatusText;
  Ref<Label> CaptionText;
  Ref<Node> ActualLevelParent;
  Ref<Node> NextLevelParent;
  Ref<Node> FillParent;
  Ref<Node> FillRect;
  ClipPtr NotifySound;

 private:
  void Step() override;

  void Paint();
  void PaintLevel(int level);
  void PaintPoints(int points, std::int64_t needed);
  void SetFillWidth(float width);
  void CelebrateLevel(int level);
  static std::int64_t GetPointsNeededFromPoints(int points);
  float GetFillWidthFromPoints(int points) const;

  Routine ShowAnim(bool show);
  Routine ProgressAnimator();
  void RankUpAnimator();

  int PointsBefore = 0;
  int PointsAfter = 0;
  bool VIPDouble = false;
  float MaxFillWidth = 0;
  /// Where the fill is heading.
  float ActualFillWidth = 0;
  float FillSpeed = 50;
  float ActualPitch = 1;
  float Elapsed = 0;
};

}  // namespace kib
