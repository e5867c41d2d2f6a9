/*
 * Builds the node tree of a player's bar in code and makes one template per skin, keyed by the
 * skin's path. BuildBar adds the QXPlayerBar component first and hands it by reference to the
 * helpers, which describe one part each. Through Into a part fills a field of that component, and
 * through Bind its clicks and presses reach the component's methods. A skin decides colours, motif
 * and gleam; sizes and places are the same for all bars.
 */
#include <list>

#include "table/bars/bar_skins.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/bars/thropies_panel.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"
#include "widgets/helpers/simple_mouse_event_trigger.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 90;
// Offsets count from the bar's centre, where Centre anchors a part. The avatar covers x from -143
// - 45 = -188 to -98, and the texts from 36 - 120 = -84 to 156, which leaves 14 between them.
constexpr float kAvatarX = -143;
constexpr float kTextX = 36;
constexpr float kTextWidth = 240;
constexpr float kTrophySize = 32;

kit::Element Centre(const kit::Element& element, float x, float y) { return element.At(Anchor::Center, {x, y}); }

kit::Element Engraved(const kit::Element& text) {
  return text.OneLine().Edit<Label>(
      [](Label& label) { label.SetShadow({.color = Palette::Shade, .offset = {0, -2}}); });
}

kit::Element Plate(QXPlayerBar& bar, const BarSkin& skin) {
  // These greys, 0.88 and 0.64 of white, carry only light and shade; the hue comes from the tint
  // below, so one gradient suits any plate colour.
  const Color lit = Lerp(Palette::White, Palette::Black, 0.12f);
  const Color shaded = Lerp(Palette::White, Palette::Black, 0.36f);
  const kit::Element motif =
      kit::Image(DrawMotif(skin)).Named("Motif").Fill().Radius(kFullyRound).With([&](Node& node) {
        if (!skin.gleams) return;
        auto& gleam = node.Add<Animator>().DefineDefault("Gleam");
        // The shine crosses in 1.2 seconds of a loop that lasts 4, so it rests for the other 2.8.
        gleam.Track({{0, 0}, {1.2f, 1}}, Bind(node.Get<Picture>(), &Picture::SetShine)).Lasting(4).Loop();
      });
  return kit::Shape(Palette::White, kFullyRound)
      .Named("Plate")
      .Size(QXPlayerBar::kSize.x, QXPlayerBar::kSize.y)
      .Shaded(lit, shaded)
      .Tint(skin.plate)
      .Outlined(skin.rim, skin.gleams ? 4 : 2)
      .Shadowed()
      .Solid()
      .Into(bar.Plate)
      .Children({motif});
}

kit::Element CustomBackground(QXPlayerBar& bar) {
  // A top bar turns it over, so its shadow falls to no side.
  const PictureStyle style{.fit = SpriteFit::Cover,
                           .cornerRadius = kFullyRound,
                           .outline = {Palette::Line, 2},
                           .shadow = {.color = Palette::Shade, .blur = 16}};
  return kit::Element()
      .Named("CustomBackground")
      .Attach<Picture>(Palette::White, style)
      .Size(QXPlayerBar::kSize.x, QXPlayerBar::kSize.y)
      .Solid()
      .Into(bar.CustomBackground)
      .Hidden();
}

kit::Element Avatar(QXPlayerBar& bar, const BarSkin& skin) {
  // Only the height is fixed: the badge is as wide as its digits plus 10 on either side. It hangs
  // 6 past the avatar's right edge and 4 below its bottom.
  const kit::Element level =
      kit::Overlay({kit::Heading("0").FontSize(TypeScale::Small).Centered().OneLine().Into(bar.Level)})
          .Named("Level")
          .Background(Palette::Ground, kFullyRound)
          .Outlined(skin.accent, 2)
          .Pad(10, 0)
          .Height(30)
          .At(Anchor::BottomRight, {6, -4});
  return kit::Avatar(kAvatarSize).Into(bar.Avatar).OnClick(Bind(bar, &QXPlayerBar::AvatarClicked)).Children({level});
}

kit::Element Timer(QXPlayerBar& bar) {
  return kit::Shape(Palette::Main, kFullyRound)
      .Named("Progress")
      .Size(kTextWidth, 9)
      .Into(bar.Progress)
      .Children({kit::Shape(Palette::White.WithAlpha(0.16f), kFullyRound).Named("Track").Fill()})
      .Hidden();
}

kit::Element Trophies(QXPlayerBar& bar) {
  const kit::Element medal = kit::Circle(Palette::Gold, kTrophySize)
                                 .Outlined(Palette::Cream, 2)
                                 .Children({kit::Icon("emoji_events", 22).Tint(Palette::Cream)});
  // ThropiesPanel spares child 0 and clears the rest, so the hidden box has to come first. Eight
  // medals, the most it shows, overlap by 4 and take 8 * 32 - 7 * 4 = 228 of the 240 units.
  return kit::Row({kit::Box().Named("Template").Hidden()})
      .Named("Trophies")
      .Size(kTextWidth, kTrophySize)
      .Gap(-4)
      .With([&bar, medal](Node& row) {
        bar.Trhopies = row.Add<ThropiesPanel>();
        // The panel colours and scales child 0 of each trophy, so the medal needs a box around it,
        // which keeps its size in the row. The medal is captured by value because the template is
        // built after this function has returned.
        bar.Trhopies->ThrophyTemplate =
            Template("Trophy", [medal](Node& root) { kit::Apply(root, kit::Box({medal}).Size(kTrophySize)); });
      });
}

kit::Element WinAnimation(QXPlayerBar& bar) {
  const kit::Element crown = kit::Emoji("👑", 112).With([](Node& node) {
    auto& animator = node.Add<Animator>();
    animator.DefineDefault("Appear").Scale(node, {{0, 0}, {0.4f, 1, Ease::Back}}).Then("Sway");
    // The swing ends at 0, the angle where it starts, so the loop shows no jump.
    animator.Define("Sway").Angle(node, {{0, 0}, {0.4f, 9, Ease::Out}, {1.2f, -9}, {1.6f, 0, Ease::In}}).Loop();
  });
  return kit::Box({kit::Glow(Palette::Gold.WithAlpha(0.6f), 260), kit::Particles(kit::Sparks(Palette::Gold)), crown})
      .Named("WinAnimation")
      .Into(bar.WinAnimation)
      .Hidden();
}

// BuildBar centres it at x = -143 - 36 = -179, y = 46, where it overlaps the avatar's upper left.
kit::Element DisconnectedMark(QXPlayerBar& bar) {
  return kit::Circle(Palette::Alert, 48)
      .Named("Disconnected")
      .Outlined(Palette::Ground)
      .Children({kit::Icon("wifi_off", 30)})
      .Into(bar.DisconnectedIndicator)
      .Hidden();
}

kit::Element ChatButton(QXPlayerBar& bar) {
  return kit::RoundButton("chat_bubble", kit::Tone::Selected, Metrics::Target)
      .Named("ChatButton")
      .With([&bar](Node& node) {
        node.Add<SimpleMouseEventTrigger>().PointerDown.Add(Bind(bar, &QXPlayerBar::OnChatButtonDown));
      })
      .Into(bar.ChatButton)
      .Hidden();
}

kit::Element Bubble(QXPlayerBar& bar) {
  constexpr float kHeight = QXPlayerBar::kBubbleHeight;
  const kit::Element words = kit::Heading().TextColor(Palette::Night);
  // Each call on an element yields a changed copy, so words stays a plain heading for the chat
  // text further down. Unwrapped and held to the left, this label may run past the right edge of
  // the mask, which clips it.
  const kit::Element longText = words.Edit<Label>([](Label& label) { label.EditStyle().wrap = false; })
                                    .At(Anchor::Left)
                                    .Into(bar.CustomText)
                                    .Into(bar.CustomTextRect);
  return kit::Box({
                      kit::Shape(Palette::White, 30).Size(kHeight).Shadowed().Into(bar.NotifyBubble),
                      kit::Shape(Palette::White, 4).Named("Tail").Size(24).Turned(45).Into(bar.BubbleTail),
                      words.Centered()
                          .Edit<Label>([](Label& label) { label.EditStyle().ellipsis = true; })
                          .Size(kHeight, kHeight - Metrics::SmallGap)
                          .Into(bar.ChatText),
                      kit::Box({longText})
                          .Size(QXPlayerBar::kCustomTextMaskWidth, kHeight)
                          .Clipped()
                          .Into(bar.CustomTextMaskRect),
                      kit::Image().Into(bar.NotifyIcon),
                  })
      .Named("NotifyBubble")
      .Into(bar.BubbleRoot)
      .Hidden();
}

void BuildBar(Node& root, const BarSkin& skin) {
  auto& bar = root.Add<QXPlayerBar>();
  bar.magicnumber = Metrics::SmallGap;
  FixSize(root, QXPlayerBar::kSize);
  root.Add<Button>().OnClick.Add(Bind(bar, &QXPlayerBar::BarClicked));

  const kit::Element name = Engraved(kit::Heading()).Named("NickName").Size(kTextWidth, 40).Into(bar.NickName);
  const kit::Element points = Engraved(kit::Hint()).Named("Points").Size(kTextWidth, 30).Into(bar.Points);
  // The shop's preview keeps the first four children and "Points".
  kit::AddAll(root, {
                        Plate(bar, skin),
                        CustomBackground(bar),
                        Centre(Avatar(bar, skin), kAvatarX, 0),
                        Centre(name.OnStillClick(Bind(bar, &QXPlayerBar::NickNameClicked)), kTextX, 19),
                        Centre(points.TextColor(skin.accent), kTextX, -14),
                        Centre(Timer(bar), kTextX, -41),
                        Centre(Trophies(bar), kTextX, 56),
                        Centre(DisconnectedMark(bar), kAvatarX - 36, 46),
                        Centre(ChatButton(bar), 190, 22),
                        Centre(WinAnimation(bar), 0, 141),
                        Bubble(bar),
                    });
}

// Filled during static initialisation, so BarSkins has to work that early. A list keeps each
// registration at its address while later ones are added.
const std::list<RegisteredTemplate> kTemplates = [] {
  std::list<RegisteredTemplate> templates;
  for (const BarSkin& skin : BarSkins()) {
    // The builder keeps a reference and runs later, so the skins must outlive the templates.
    templates.emplace_back(skin.path, [&skin](Node& root) { BuildBar(root, skin); });
  }
  return templates;
}();

}  // namespace
}  // namespace kib
