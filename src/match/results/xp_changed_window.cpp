/*
 * Shows gained experience in a notice that outlives scene changes. Show creates it and paints the
 * old points, then ShowAnim measures the bar, slides the panel in and hands over to
 * ProgressAnimator, which counts up and finally slides it out again. The routines mostly set a
 * target width, and Step moves the fill towards it frame by frame. Step also ends the notice after
 * its longest life.
 */
#include "match/results/xp_changed_window.hpp"

#include <fmt/format.h>

#include "engine/animation/pop_scale.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "match/results/slide.hpp"
#include "model/experience.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr int kPointsPerFrame = 10;
constexpr int kLayoutFrames = 6;
constexpr float kFillBorders = 6;
constexpr float kPauseSeconds = 1.5f;
constexpr float kLongestLife = 15;
constexpr float kLevelUpVolume = 0.2f;
constexpr float kPitchStep = 0.1f;
constexpr PopShape kLevelUpPulse{.from = 1, .peak = 1.5f, .growth = 5, .shrinkage = 3.5f};

// Whole division: a level begins exactly at a multiple of kXpPerLevel.
int LevelOf(int points) { return points / kXpPerLevel; }

}  // namespace

void XPChangedWindow::Show(int pointsBefore, int pointsAfter, bool vipDouble) {
  if (Stage::Find<XPChangedWindow>()) return;
  auto& notice = ResourceCache::Create<XPChangedWindow>("XPChangedWindow", Stage::Root());
  notice.GetNode().KeepAcrossScenes();
  notice.PointsBefore = pointsBefore;
  notice.PointsAfter = pointsAfter;
  notice.VIPDouble = vipDouble;
  notice.Paint();
  notice.StartRoutine(notice.ShowAnim(true));
}

void XPChangedWindow::Step() {
  SetFillWidth(Approach(FillRect->Size().x, ActualFillWidth, FillSpeed));
  Elapsed += Time::Delta();
  // Counts from creation, pauses included, so a gain too large to count up in 15 seconds is cut
  // short.
  if (Elapsed > kLongestLife) GetNode().Destroy();
}

void XPChangedWindow::Paint() {
  PaintLevel(LevelOf(PointsBefore));
  PaintPoints(PointsBefore, GetPointsNeededFromPoints(PointsBefore));
  // Taken in 64 bits, as the difference of two ints may not fit in one.
  const std::int64_t gain = std::int64_t{PointsAfter} - PointsBefore;
  // The doubled gain is split into equal halves: 40 points read "+20 XP +20 VIP XP".
  CaptionText->SetText(VIPDouble ? fmt::format("{0:+} XP <color=#BEDC59>{0:+} VIP XP</color>", gain / 2)
                                 : fmt::format("{:+} XP", gain));
}

void XPChangedWindow::PaintLevel(int level) {
  ActualLevelText->SetText(std::to_string(level));
  NextLevelText->SetText(std::to_string(level + 1));
}

void XPChangedWindow::PaintPoints(int points, std::int64_t needed) {
  ActualXPStatusText->SetText(fmt::format("{}/{}", points, needed));
}

void XPChangedWindow::SetFillWidth(float width) { FillRect->SetSize({std::max(width, 0.0f), FillRect->Size().y}); }

// The end of the current level, in total points. Points exactly on a boundary already belong to
// the next level, so their goal is one full level further.
std::int64_t XPChangedWindow::GetPointsNeededFromPoints(int points) {
  return std::int64_t{LevelOf(points) + 1} * kXpPerLevel;
}

float XPChangedWindow::GetFillWidthFromPoints(int points) const {
  return MaxFillWidth * static_cast<float>(points % kXpPerLevel) / kXpPerLevel;
}

Routine XPChangedWindow::ShowAnim(bool show) {
  if (!show) {
    co_await NoticeSlide::Out(GetNode().Child(0));
    GetNode().Destroy();
    co_return;
  }
  // The layout needs some frames before FillParent has its width; measured earlier, MaxFillWidth
  // could be wrong for the notice's whole life.
  for (int frame = 0; frame < kLayoutFrames; ++frame) co_await NextFrame();
  MaxFillWidth = FillParent->Size().x - kFillBorders;
  ActualFillWidth = GetFillWidthFromPoints(PointsBefore);
  SetFillWidth(ActualFillWidth);
  co_await NoticeSlide::In(GetNode().Child(0));
  co_await Seconds(1);
  co_await ProgressAnimator();
}

Routine XPChangedWindow::ProgressAnimator() {
  // Without a gain the loop is skipped, and the notice just pauses and leaves.
  for (int shown = PointsBefore; shown < PointsAfter;) {
    co_await NextFrame();
    const int levelBefore = LevelOf(shown);
    // The last step is shortened to land on PointsAfter: with 4 points left it adds 4, not 10.
    shown += static_cast<int>(std::min<std::int64_t>(kPointsPerFrame, std::int64_t{PointsAfter} - shown));
    if (const int level = LevelOf(shown); level != levelBefore) {
      // Shows the finished level as full, its goal over itself, and holds that for the pause
      // before the new level appears.
      PaintPoints(level * kXpPerLevel, level * kXpPerLevel);
      co_await Seconds(kPauseSeconds);
      CelebrateLevel(level);
    }
    PaintPoints(shown, GetPointsNeededFromPoints(shown));
    ActualFillWidth = GetFillWidthFromPoints(shown);
  }
  co_await Seconds(kPauseSeconds);
  co_await ShowAnim(false);
}

void XPChangedWindow::CelebrateLevel(int level) {
  // Emptied at once, so the fill grows from the left in the new level instead of sliding back.
  SetFillWidth(0);
  PaintLevel(level);
  RankUpAnimator();
  SoundSystem::PlayOneShot(NotifySound, kLevelUpVolume, ActualPitch);
  // With several levels in one notice the sound climbs: 1, 1.1, 1.2.
  ActualPitch += kPitchStep;
}

void XPChangedWindow::RankUpAnimator() {
  StartRoutine(PopScale(ActualLevelParent, kLevelUpPulse));
  StartRoutine(PopScale(NextLevelParent, kLevelUpPulse));
}

}  // namespace kib
