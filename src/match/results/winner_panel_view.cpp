/*
 * Builds the hidden panel that announces the winners, along with the sunburst and the ringed
 * avatar. `WinnerPanel` lists the elements, which fill the scene's refs through `Into`; only then
 * can `Choreograph` run, since it reads those refs and finds the icon by name. It puts the whole
 * show into one clip, which fades the panel in and out, scales the parts in, sets off the icon and
 * fanfare, and reports its end to `WinnersContainer`.
 */
#include <fmt/format.h>

#include "base/math.hpp"
#include "match/results/results_views.hpp"
#include "match/results/winner_icon.hpp"
#include "match/results/winners_container.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 208;
constexpr float kRingWidth = 10;
constexpr float kIconTime = 0.35f;
constexpr float kFadeOutTime = 3.6f;
constexpr float kEndTime = 4;

// Spaces 28 edges at 180 / 14, about 12.9 degrees, and joins edge 0 to 1, 2 to 3 and so on, which
// leaves gaps as wide as the beams. The first beam is the triangle from the centre 256 256 to
// 512.0 256.0 and 505.6 313.0.
Sprite DrawBeams() {
  constexpr int kBeams = 14;
  // Larger than the gradient's radius of 250: even the middle of a beam's straight outer edge lies
  // about 254 from the centre, so the light has faded out before it.
  constexpr float kRadius = 256;
  const auto rim = [](int edge) {
    const float angle = Radians(180.0f * static_cast<float>(edge) / kBeams);
    return fmt::format("{:.1f} {:.1f}", kRadius * (1 + std::cos(angle)), kRadius * (1 + std::sin(angle)));
  };
  std::string path;
  for (int beam = 0; beam < kBeams; ++beam) path += fmt::format("M256 256L{}L{}Z", rim(2 * beam), rim(2 * beam + 1));
  // White, so that `Sunburst` can tint the same picture in any colour.
  return Sprite::FromSvg(
      fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512"><defs>)svg"
                  R"svg(<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="250">)svg"
                  R"svg(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>)svg"
                  R"svg(</radialGradient></defs><path d="{}" fill="url(#light)"/></svg>)svg",
                  path));
}

kit::Element Fanfare() {
  ParticleStyle style = kit::Sparks(Palette::Gold);
  style.rate = 0;
  style.burst = 90;
  style.life = {0.8f, 1.6f};
  style.size = {12, 28};
  style.speed = {500, 1700};
  return kit::Particles(style).Named("Fanfare").Hidden();
}

/// Keeps the names readable in front of any effect.
kit::Element NameShade() {
  const PictureStyle soft{.cornerRadius = kFullyRound, .blur = 80};
  return kit::Element().Attach<Picture>(Palette::Ground.WithAlpha(0.85f), soft).Size(1100, 260);
}

void Choreograph(Node& panel, WinnersScene& scene) {
  auto& container = panel.Add<WinnersContainer>();
  container.winScene = scene;
  Node& name = scene.WinnersNameText->GetNode();
  Node& icon = panel.Child("WinnerIcon");
  // The parts overlap as they come in: avatars from 0.6 to 1.05, name from 0.9 to 1.3, description
  // from 1.2 to 1.6. They stand complete until 3.6, when the panel fades over 0.4 seconds.
  panel.Add<Animator>()
      .Define(WinnersScene::kWinnerClip)
      .Alpha(panel, {{0, 0}, {0.3f, 1}, {kFadeOutTime, 1}, {kEndTime, 0}})
      .Scale(panel, {{0, 1}, {kFadeOutTime, 1.04f, Ease::Linear}, {kEndTime, 1.2f, Ease::In}})
      .Scale(*scene.WinnerAvatarsContainer, {{0.6f, 0}, {1.05f, 1, Ease::Back}})
      .Scale(name, {{0.9f, 0}, {1.3f, 1, Ease::Back}})
      .Alpha(scene.WinnersDescriptionText->GetNode(), {{1.2f, 0}, {1.6f, 1}})
      .Mark(kIconTime, Bind(icon.Get<WinnerIcon>(), &WinnerIcon::ShowIcon))
      .Mark(kIconTime, Bind(icon.Child("Fanfare"), &Node::SetActive, true))
      .OnEnd(Bind(container, &WinnersContainer::ShowWinnerAnimationEnd));
}

}  // namespace

kit::Element Sunburst(Color color, float diameter) {
  static const Sprite beams = DrawBeams();
  return kit::Image(beams).Named("Sunburst").Tint(color).Size(diameter);
}

kit::Element WinnerIconView() {
  const kit::Element badge = kit::Box({
      kit::Glow(Palette::Warm.WithAlpha(0.55f), 900),
      Sunburst(Palette::Gold.WithAlpha(0.5f), 1500),
      kit::Emoji("🏆", 250),
  });
  // Only the badge starts at scale 0, so the fanfare beside it keeps its size. The rays lie inside
  // the badge and grow with it. The callback looks nodes up by the names given here.
  return kit::Box({badge.Named("Badge").Scaled(0)}).Named("WinnerIcon").With([](Node& root) {
    auto& icon = root.Add<WinnerIcon>();
    icon.thisTransform = root.Child("Badge");
    icon.raysTransform = icon.thisTransform->Child("Sunburst");
  });
}

// The callback holds a reference to the scene, so the scene must still exist when the panel is
// built.
kit::Element WinnerPanel(WinnersScene& scene) {
  return kit::Box({
                      WinnerIconView().Children({Fanfare()}).At(Anchor::Center, {0, 310}),
                      NameShade().At(Anchor::Center, {0, -200}),
                      kit::Row().Gap(Metrics::WideGap).At(Anchor::Center, {0, 40}).Into(scene.WinnerAvatarsContainer),
                      kit::Display()
                          .OneLine()
                          .Shadowed()
                          .Size(1640, 150)
                          .At(Anchor::Center, {0, -160})
                          .Into(scene.WinnersNameText),
                      kit::Heading()
                          .FontSize(TypeScale::Large)
                          .TextColor(Palette::Gold)
                          .Centered()
                          .OneLine()
                          .Size(1200, 60)
                          .At(Anchor::Center, {0, -262})
                          .Into(scene.WinnersDescriptionText),
                  })
      .Named("WinnerContainer")
      .Fill()
      .Hidden()
      .With([&scene](Node& panel) { Choreograph(panel, scene); });
}

// The picture is 208 - 2 * 10 = 188 wide, which leaves a gold ring of 10 around it.
void BuildWinnerAvatar(Node& root) {
  kit::Apply(root, kit::Box({
                                kit::Circle(Palette::Gold, kAvatarSize).Shadowed(),
                                kit::Avatar(kAvatarSize - 2 * kRingWidth),
                            })
                       .Size(kAvatarSize));
}

}  // namespace kib
