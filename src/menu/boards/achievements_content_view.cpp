/*
 * Builds the widgets of the achievements screen and the template for its rows. `Into` ties a
 * widget to the field through which `AchievementsContent` later writes to it. `BuildAchievements`
 * sets up the screen itself, while `BuildRow` describes the row that `CreateAchievementRow` gets
 * from `AchievementTemplate`. The line positions here and those in `ShowCompleted` belong to the
 * same labels and have to be changed together.
 */
#include "catalogue/achievement.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/boards/achievement_row.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/boards/board_screen.hpp"
#include "theme/kit.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr Vec2 kRowSize{1560, 224};
constexpr float kTextWidth = 1000;
// The left edge shared by the text lines and the progress bar: 737.56 - 500 = 237.56.
constexpr float kTextLeft = AchievementRow::kTextX - kTextWidth / 2;

/// The tint of a locked row is too dark to read on our surfaces, so this label repeats its parent's text in front of
/// it for as long as that is tinted.
class LegibleCopy final : public Component {
  // Takes text and alpha from the parent, so the code that fills a row deals with the original
  // label alone. A locked row's tint has alpha 0.2 and shows the copy; at alpha 1 the copy is off.
  void Animate() override {
    const auto& original = GetNode().Parent().Get<Label>();
    auto& copy = GetNode().Get<Label>();
    copy.SetEnabled(original.Alpha() < 1);
    if (copy.Text() != original.Text()) copy.SetText(original.Text());
  }
};

kit::Element Legible(const kit::Element& text, Color locked) {
  // The copy is made from `text` and thus has its font and alignment; what is set after this call
  // reaches the original alone. `Into` therefore belongs after it, to tie the field to the label
  // whose text gets copied.
  return text.Children({text.Tint(locked).Fill().Attach<LegibleCopy>()});
}

// The centre pivot makes `kTextX` the middle of the line, as `ShowCompleted` expects when it moves
// the line. `OneLine` comes before `Legible` so that the copy stays on one line too.
kit::Element Line(const kit::Element& text, Color locked, float y) {
  return Legible(text.OneLine(), locked)
      .Size(kTextWidth, 48)
      .At(Anchor::Left, {AchievementRow::kTextX, y})
      .Pivot(Anchor::Center);
}

kit::Element Progress(AchievementRow& row) {
  constexpr Vec2 kBar = AchievementRow::kBarSize;
  // The outer shape takes the width and the tint that `ShowLocked` gives it; the inner one fills
  // it and keeps its own colour.
  const kit::Element fill = kit::Shape(Palette::White, kFullyRound)
                                .At(Anchor::Left)
                                .Into(row.Fill)
                                .Children({kit::Shape(Palette::Selected, kFullyRound).Fill()});
  const kit::Element count = Legible(kit::Heading().FontSize(TypeScale::Hint).Centered(), Palette::Text);
  return kit::Shape(Palette::White, kFullyRound)
      .Outlined(Palette::Line, 2)
      .Size(kBar.x, kBar.y)
      .At(Anchor::Left, {kTextLeft, -54})
      .Into(row.Bar)
      .Children({fill, count.Fill().Into(row.ProgressText)});
}

kit::Element ClaimButton(AchievementRow& row) {
  const kit::Element ink = kit::Heading().Tint(Palette::OnMain).OneLine();
  const kit::Element face = kit::Row({
      ink.Into(row.ClaimCaption),
      kit::Circle(Palette::OnMain, 42).Children({kit::Emoji("🪙", 34)}),
      ink.Into(row.RewardText),
  });
  return kit::AnimatedAround(face.Background(Palette::Main, Metrics::ControlRadius)
                                 .Gap(Metrics::SmallGap)
                                 .Pad(Metrics::Gap, 0)
                                 .AlignX(Align::Center))
      .Size(280, Metrics::ButtonHeight)
      .At(Anchor::Right, {-Metrics::ScreenMargin, 0})
      .Into(row.ClaimButton);
}

void BuildRow(Node& root) {
  auto& row = root.Add<AchievementRow>();
  const kit::Element medal = kit::Circle(Palette::White, 176)
                                 .Shaded(Palette::Selected, Palette::Quiet)
                                 .Children({kit::Image().Into(row.Icon)});
  const kit::Element unlockedBy = kit::Hint().FontSize(TypeScale::Small).RightAligned().OneLine();
  // Anchored at the top with a central pivot, so `spawnY` is the middle of the row. With a pitch
  // of 244.57 and a height of 224, rows lie 20.57 apart.
  kit::Apply(root, kit::Shape(Palette::Row, Metrics::PanelRadius)
                       .Size(kRowSize.x, kRowSize.y)
                       .At(Anchor::Top)
                       .Pivot(Anchor::Center)
                       .Children({
                           medal.At(Anchor::Left, {Metrics::ScreenMargin, 0}),
                           Line(kit::Heading().FontSize(TypeScale::Large).Tint(Palette::Gold), Palette::SoftText, 52)
                               .Into(row.Caption),
                           Line(kit::Text(), Palette::Hint, 6).Into(row.Description),
                           Progress(row),
                           Legible(unlockedBy, Palette::Hint)
                               .Size(640, 32)
                               .At(Anchor::BottomRight, {-Metrics::ScreenMargin, Metrics::Gap})
                               .Into(row.UnlockedBy),
                           ClaimButton(row),
                       }));
}

}  // namespace

void BuildAchievements(Node& root) {
  auto& screen = root.Add<AchievementsContent>();
  screen.AchievementTemplate = Template("Achievement", BuildRow);
  screen.RedeemSound = "redeem";
  for (int i = 0; i < kAchievementCount; ++i) screen.AchievementSprites.push_back(Sprite::Emoji(AchievementIcon(i)));

  const kit::Element header =
      BoardHeading(screen.LogoObject, screen.CaptionText)
          .Children({kit::Pill({kit::Emoji("🏆"), kit::Heading().OneLine().Into(screen.StatsRow)})})
          .Dock(Anchor::Top, 152, {.top = 40});
  // The heading lies inside the scrolled content, in a box of height 344.58, and so moves with the
  // rows.
  kit::AddAll(root, {
                        kit::Scroller(kit::Box({header}).Height(-AchievementsContent::kFirstRowY))
                            .Into(screen.ContentScroll)
                            .ContentInto(screen.ContentTransform)
                            .With([](Node& list) {
                              list.SetAnchors(Anchor::Bottom, Anchor::Top);
                              list.SetRelativeSize({kRowSize.x, 0});
                            }),
                        kit::Spinner(120).Into(screen.LoadingObject),
                        BoardCloseButton(Bind(screen, &AchievementsContent::CloseAchievements)),
                    });
}

}  // namespace kib
