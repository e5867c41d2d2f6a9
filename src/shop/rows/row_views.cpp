/*
 * Builds the node tree of each kind of row. A builder adds its row component, makes the showcase
 * that is special to it, and leaves the shared frame, name, tags, check mark and click to
 * BuildRow. The elements put their nodes into the row's references, through which ShopRow and the
 * kinds later paint them and switch them on and off.
 */
#include "shop/rows/row_views.hpp"

#include "base/math.hpp"
#include "shop/appearance_confetty_helper.hpp"
#include "shop/rows/row_kinds.hpp"
#include "theme/kit.hpp"

namespace kib::RowViews {
namespace {

constexpr float kNameHeight = 60;
constexpr float kTagHeight = 52;
constexpr float kTagMargin = 16;
/// The middle of the room between the name and the price tag.
constexpr Vec2 kShowcase{0, 6};
constexpr Vec2 kCardSize{112, 164};
// The cards lie on a circle of this radius, with kFanStep degrees between neighbours.
constexpr float kFanRadius = 250;
constexpr float kFanStep = 9.5f;

// Starts hidden, as do both tags and the check mark: ShopRow::CheckVisiblity decides later which
// of them appear.
kit::Element Tag(kit::Elements parts, Color color) {
  return kit::Row(std::move(parts))
      .Background(color, kFullyRound)
      .Gap(Metrics::SmallGap)
      .Pad(Metrics::WideGap, 0)
      .Height(kTagHeight)
      .At(Anchor::Bottom, {0, kTagMargin})
      .Hidden();
}

// A clear shape that fills the cell, so the outline runs round the whole row while the item stays
// visible through it.
kit::Element CheckMark() {
  const kit::Element mark = kit::Circle(Palette::Good, 40).Children({kit::Icon("check", 30).Tint(Palette::OnGood)});
  return kit::Shape(Palette::Clear, Metrics::ControlRadius)
      .Named("CheckMark")
      .Outlined(Palette::Good, 5)
      .Fill()
      .Children({mark.At(Anchor::BottomRight, {-14, kTagMargin + 6})})
      .Hidden();
}

kit::Element Spotlight(ShopRow& row, float diameter) {
  // The white is a placeholder for the row's own light. RefreshLayout replaces the colour and
  // keeps the alpha of 0.6.
  return kit::Glow(Palette::White.WithAlpha(0.6f), diameter).At(Anchor::Center, kShowcase).Into(row.Spotlight);
}

kit::Element PreviewButton(Action action, float diameter) {
  return kit::RoundButton("play_arrow", kit::Tone::Selected, diameter).Named("Preview").OnClick(std::move(action));
}

// The tags and the check mark must stay direct children of the row's node, because CheckVisiblity
// looks for them among its children. The showcase goes in before them, so that they lie above it.
void BuildRow(ShopRow& row, Vec2 cell, const kit::Elements& showcase) {
  const kit::Element name = kit::Heading().FontSize(TypeScale::Hint).Centered().OneLine().Into(row.NameText);
  const kit::Element coin = kit::Circle(Palette::OnMain, 42).Children({kit::Emoji("🪙", 34)});
  const kit::Element price = kit::Heading().TextColor(Palette::OnMain).Into(row.PriceText);
  const kit::Element terms = kit::Heading().FontSize(TypeScale::Small).TextColor(Palette::Hint).Into(row.UnlockText);
  kit::Apply(row.GetNode(),
             kit::Shape(Palette::White, Metrics::ControlRadius)
                 .Shaded(Palette::Row, Palette::Panel)
                 .Outlined(Palette::Line, 2)
                 .Size(cell.x, cell.y)
                 .Children(showcase)
                 .Children({
                     name.Dock(Anchor::Top, kNameHeight, Insets::Sides(Metrics::Gap)),
                     Tag({coin, price}, Palette::Main).Pad({.left = 6, .right = 20}).Named("Price").Into(row.paidPanel),
                     Tag({terms}, Palette::Well).Named("Terms").Into(row.unlockPanel),
                     CheckMark().Into(row.CheckMark),
                 })
                 .OnClick(Bind(row, &ShopRow::Clicked))
                 .ClickSound());
}

}  // namespace

void BuildCardRow(Node& root) {
  auto& row = root.Add<CardStyleAppearanceItem>();
  kit::Elements fan{Spotlight(row, 320)};
  // Runs from the outside in, so that the middle card comes last and lies on top.
  for (const int place : {-2, 2, -1, 1, 0}) {
    const float angle = Radians(place * kFanStep);
    // Subtracting 1 from the cosine puts the middle card at the origin before the shift, at (0,
    // 14) after it. For place 2 the angle is 19 degrees, which gives about (81, 0): to the right
    // and some 14 lower.
    const Vec2 position = Vec2{std::sin(angle), std::cos(angle) - 1} * kFanRadius + Vec2{0, 14};
    const kit::Element card = kit::Image().Size(kCardSize.x, kCardSize.y).Radius(12).Edit<Picture>([](Picture& back) {
      back.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -3}, .blur = 10};
    });
    // Turned the opposite way to its place, so the card leans outwards along the circle. Each pass
    // adds a card to row.Cards, and PaintItem gives all five the same back.
    fan.push_back(card.At(Anchor::Center, position).Turned(-place * kFanStep).Into(row.Cards));
  }
  BuildRow(row, kCardCell, fan);
}

void BuildChatRow(Node& root) {
  auto& row = root.Add<ChatBarSchemeItem>();
  const kit::Element line = kit::Column({
      kit::Heading().OneLine().Into(row.Nick),
      kit::Text(Tr("SHOP_CHAT_SAMPLE")).FontSize(TypeScale::Hint).OneLine().Into(row.Message),
  });
  BuildRow(row, kBarCell,
           {line.Background(Palette::White, Metrics::ControlRadius)
                .Gap(0)
                .Pad(Metrics::WideGap, 0)
                .AlignY(Align::Center)
                .Size(392, 108)
                .At(Anchor::Center, {0, 11})
                .Into(row.Bar)});
}

void BuildPlayerBarRow(Node& root) {
  // Has no showcase, and so no spotlight, which RefreshLayout allows for. The pivot below lies at
  // 0.5 + 8 / 432 of the width, that is 224 from the left; the preview's offset of -8 brings it to
  // 216, half of 432.
  BuildRow(root.Add<PlayerBarShopItem>(), kBarCell, {});
  // The preview is placed from the pivot, and so comes to lie in the middle.
  root.SetPivot({0.5f - PlayerBarShopItem::kPreviewPosition.x / kBarCell.x, 1});
}

void BuildEffectRow(Node& root) {
  auto& row = root.Add<WinnerEffectStyleItem>();
  // In a cell 360 high the pane's centre is at 180 + 12 = 192, so it reaches from 84 to 300. It
  // ends where the name's 60 begin and stays 16 above the tag, which reaches up to 16 + 52 = 68. A
  // change to one of these heights needs the others checked.
  const Vec2 pane{kEffectCell.x - 2 * Metrics::Gap, 216};
  const Vec2 middle{0, 12};
  // The dark pane comes first, as the backdrop of the clipped box. PaintItem finds the confetti
  // helper through LiveCameraObject, so it has to sit on that very node.
  BuildRow(row, kEffectCell,
           {
               kit::Shape(Palette::Night, Metrics::SmallRadius).Size(pane.x, pane.y).At(Anchor::Center, middle),
               kit::Box()
                   .Named("Live")
                   .Size(pane.x - Metrics::SmallGap, pane.y - Metrics::SmallGap)
                   .At(Anchor::Center, middle)
                   .Clipped()
                   .Attach<AppearanceConfettyHelper>()
                   .Into(row.LiveCameraObject),
               PreviewButton(Bind(row, &WinnerEffectStyleItem::PreviewClicked), Metrics::Target)
                   .At(Anchor::BottomRight, {-Metrics::WideGap, 92}),
           });
}

void BuildSoundRow(Node& root) {
  auto& row = root.Add<SoundEffectItem>();
  kit::Elements parts{Spotlight(row, 240)};
  // Each side gets four strokes from the inside out, at 62, 80, 98 and 116 from the middle and
  // 136, 116, 96 and 76 high. PaintItem scales each by its own random factor, so the two sides
  // need not mirror each other.
  for (const float side : {-1.0f, 1.0f}) {
    for (int bar = 0; bar < 4; ++bar) {
      const kit::Element stroke = kit::Shape(Palette::White, kFullyRound).Size(10, 136 - 20 * bar);
      parts.push_back(stroke.At(Anchor::Center, kShowcase + Vec2{side * (62 + 18 * bar), 0}).Into(row.Wave));
    }
  }
  // Sits in the gap that the strokes leave open around the middle.
  parts.push_back(
      PreviewButton(Bind(row, &SoundEffectItem::PreviewClicked), Metrics::ControlHeight).At(Anchor::Center, kShowcase));
  BuildRow(row, kSmallCell, parts);
}

void BuildThrowerRow(Node& root) {
  auto& row = root.Add<ThrowerAppearanceItem>();
  // Leaves the picture without sprite and size; the row's class has no PaintItem of its own to set
  // them.
  BuildRow(row, kSmallCell, {Spotlight(row, 270), kit::Image().At(Anchor::Center, kShowcase).Into(row.Thrower)});
}

void BuildBadgeRow(Node& root) {
  auto& row = root.Add<BadgeStyleAppearanceItem>();
  // The disc and the text share the size 148 and the centre, so the badge sits in the disc. An
  // item without a badge shows the disc alone.
  BuildRow(row, kSmallCell,
           {
               Spotlight(row, 280),
               kit::Circle(Palette::Well, 148).Outlined(Palette::Line).At(Anchor::Center, kShowcase),
               kit::Display().FontSize(TypeScale::Display).Size(148).At(Anchor::Center, kShowcase).Into(row.BadgeText),
           });
}

}  // namespace kib::RowViews
