/*
 * Builds three announcements for the end of a match. The experience and achievement notices are
 * registered as templates by name; each adds its component, fills that component's refs and hands
 * its content to `AddSlidingPanel`, which parks the panel out of sight at `NoticeSlide::kHiddenY`.
 * The result notice is returned as a hidden element instead, and carries its own animator with one
 * clip to show it and one to hide it.
 */
#include "catalogue/achievement.hpp"
#include "match/results/achievement_unlocked_window.hpp"
#include "match/results/results_views.hpp"
#include "match/results/slide.hpp"
#include "match/results/xp_changed_window.hpp"
#include "match/table_backgrounds.hpp"
#include "services/sound_system.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

constexpr float kNoticeWidth = 540;
constexpr float kNoticeHeight = 112;
constexpr float kBadgeSize = 76;
constexpr float kFillBorder = 3;
constexpr float kTrackHeight = 32;
/// Leaves the corner to a scene's own button.
constexpr float kCornerRoom = 156;
/// How far up from the table's middle the played cards may reach, however they lie; the draw pile reaches less.
constexpr float kPilesReach = 216;

/// A match's end often brings both notices, so each has its own corner. They let presses through.
void AddSlidingPanel(Node& root, Vec2 corner, float x, Color rim, const kit::Elements& content) {
  root.Stretch();
  root.Add<Canvas>(Layer::Notice);
  root.Add<Fade>().TakesHits = false;
  const kit::Element pill = kit::Pill(content).Outlined(rim).Pad(18, 0).Fill({.top = Metrics::Gap});
  // The gap above the pill is part of the box, so the panel can rest at a height of 0, where
  // `NoticeSlide::In` ends, and the pill still keeps clear of the screen's edge.
  kit::Add(root,
           kit::Box({pill}).Size(kNoticeWidth, kNoticeHeight + Metrics::Gap).At(corner, {x, NoticeSlide::kHiddenY}));
}

// Stores the label in `level` and returns the circle, which the caller stores separately to reach
// the whole badge.
kit::Element LevelBadge(Color color, Ref<Label>& level) {
  return kit::Circle(color, kBadgeSize)
      .Children({
          kit::Heading().FontSize(TypeScale::Button).Centered().OneLine().Fill(Insets::All(6)).Into(level),
      });
}

void BuildExperienceNotice(Node& root) {
  auto& notice = root.Add<XPChangedWindow>();
  notice.NotifySound = SoundSystem::BuiltIn("level_up");
  // The fill starts with no width and is 32 - 2 * 3 = 26 high, with a border of 3 at the left,
  // above and below. It keeps that border at the right only if its width stops 6 short of the
  // track's.
  const kit::Element track =
      kit::Shape(Palette::Well, kFullyRound)
          .Height(kTrackHeight)
          .Children({
              kit::Shape(Palette::Selected, kFullyRound)
                  .Size(0, kTrackHeight - 2 * kFillBorder)
                  .At(Anchor::Left, {kFillBorder, 0})
                  .Into(notice.FillRect),
              kit::Heading().FontSize(TypeScale::Small).Centered().OneLine().Fill().Into(notice.ActualXPStatusText),
          });
  AddSlidingPanel(
      root, Anchor::TopLeft, Metrics::ScreenMargin, Palette::Selected,
      {
          LevelBadge(Palette::Selected, notice.ActualLevelText).Into(notice.ActualLevelParent),
          kit::Column({kit::Heading().Centered().OneLine().Into(notice.CaptionText), track.Into(notice.FillParent)})
              .Gap(6)
              .Grow(),
          LevelBadge(Palette::Quiet, notice.NextLevelText).Into(notice.NextLevelParent),
      });
}

void BuildAchievementNotice(Node& root) {
  auto& notice = root.Add<AchievementUnlockedWindow>();
  notice.NotifySound = SoundSystem::BuiltIn("achievement");
  // Sprites are added in index order, so an achievement's index also finds its picture in this
  // list.
  for (int index = 0; index < kAchievementCount; ++index) {
    notice.AchievementSprites.push_back(Sprite::Emoji(AchievementIcon(index)));
  }
  // The x is negative because it counts from the right edge, so the panel moves in by 156.
  AddSlidingPanel(root, Anchor::TopRight, -kCornerRoom, Palette::Gold,
                  {
                      kit::Box({Sunburst(Palette::Gold.WithAlpha(0.7f), kNoticeHeight),
                                kit::Image().Size(64).Into(notice.AchievementImage)})
                          .Size(kBadgeSize + 8),
                      kit::Column({
                                      kit::Hint(Tr("ACHIEVEMENT_NOTICE_TITLE")).TextColor(Palette::Gold).OneLine(),
                                      kit::Heading().OneLine().Into(notice.AchievementDescription),
                                  })
                          .Gap(0)
                          .Grow(),
                  });
}

const RegisteredTemplate kExperienceNotice("XPChangedWindow", BuildExperienceNotice);
const RegisteredTemplate kAchievementNotice("AchUnlocked", BuildAchievementNotice);

}  // namespace

kit::Element ResultNoticeView() {
  return kit::Column({kit::Heading().FontSize(TypeScale::Button).Centered()})
      .Named("MyWinResults")
      .Background(Palette::Panel, Metrics::PanelRadius)
      .Outlined(Palette::Gold, 4)
      .Shadowed()
      .Pad(Metrics::WideGap, Metrics::ScreenMargin)
      .Width(620)
      // Above the piles, and so above the own hand too, growing upwards with its text.
      .At(Anchor::Center, {0, kTableMiddle.y + kPilesReach + Metrics::Gap})
      .Pivot(Anchor::Bottom)
      .Hidden()
      .With([](Node& panel) {
        // Both clips key alpha and scale from time 0, so each can follow the other: showing starts
        // from scale 0.5 even after hiding has left the panel at 0.
        auto& animator = panel.Add<Animator>();
        animator.Define(kResultShowClip)
            .Alpha(panel, {{0, 0}, {0.2f, 1}})
            .Scale(panel, {{0, 0.5f}, {0.4f, 1, Ease::Back}});
        // It ends at scale 0, so that what has faded catches no press.
        animator.Define(kResultHideClip)
            .Alpha(panel, {{0, 1}, {0.4f, 0}})
            .Scale(panel, {{0, 1}, {0.4f, 0.8f}, {0.45f, 0, Ease::Jump}});
      });
}

}  // namespace kib
