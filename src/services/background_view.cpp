/*
 * Builds the node tree of the backdrop. AddBackground makes a canvas, puts the component on it,
 * and then adds the veil and the two layers, which the small builders compose from radial
 * gradients and faint card shapes. The fades of both layers land in the component's menuBg and
 * endBg.
 */
#include "engine/scene/stage.hpp"
#include "services/background.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

/// Lets just enough of the drifting colour through to be noticed, and keeps the contrast of all text.
constexpr float kVeilAlpha = 0.9f;

// The lambda captures by value, so the edit can still run after this call's arguments are gone.
kit::Element RadialWash(std::vector<Color> fromCenter, Vec2 center, Vec2 radius) {
  return kit::Shape(Palette::White).Fill().Edit<Picture>([=](Picture& picture) {
    picture.SetGradient(Gradient::Of(fromCenter), GradientShape::Radial);
    picture.EditStyle().gradientCenter = center;
    picture.EditStyle().gradientRadius = radius;
  });
}

// Four stops fall off from the top: a strength of 0.7 gives the alphas 0.7, 0.315, 0.105 and 0.
kit::Element Light(Color color, float strength) {
  return RadialWash({color.WithAlpha(strength), color.WithAlpha(strength * 0.45f), color.WithAlpha(strength * 0.15f),
                     color.WithAlpha(0)},
                    Anchor::Top, {0.7f, 1.15f});
}

kit::Element Vignette() {
  return RadialWash({Palette::Ground.WithAlpha(0), Palette::Ground.WithAlpha(0.1f), Palette::Ground.WithAlpha(0.85f)},
                    {0.5f, 0.7f}, {0.75f, 1});
}

/// The ghost of a card that lies in a corner.
kit::Element FaintCard(Vec2 corner, Vec2 offset, float degrees) {
  return kit::Shape(Palette::White.WithAlpha(0.018f), Metrics::PanelRadius)
      .Outlined(Palette::White.WithAlpha(0.035f))
      .Size(305, 446)
      .At(corner, offset)
      .Turned(degrees);
}

// The right-hand cards mirror the left-hand ones, with the x offset and the angle negated, so a
// change to one belongs in its partner too.
kit::Element MenuLayer() {
  return kit::Box({
      Vignette(),
      Light(Palette::Selected, 0.7f),
      FaintCard(Anchor::BottomLeft, {-10, -170}, 8),
      FaintCard(Anchor::BottomLeft, {110, -200}, -14),
      FaintCard(Anchor::BottomRight, {-110, -200}, 14),
      FaintCard(Anchor::BottomRight, {10, -170}, -8),
  });
}

kit::Element EndLayer() { return kit::Box({kit::Shape(Palette::Ground).Fill(), Light(Palette::Quiet, 0.8f)}); }

}  // namespace

Background& AddBackground() {
  Node& root = Stage::AddCanvas("Background", Layer::Backdrop);
  auto& background = root.Add<Background>();
  // The component has to exist by now, because Into writes to its fields. The end layer starts
  // hidden with a fade of 0.
  kit::AddAll(root, {
                        kit::Shape(Palette::Ground.WithAlpha(kVeilAlpha)).Named("Veil").Fill(),
                        MenuLayer().Named("MenuBackground").Fill().Faded().Into(background.menuBg),
                        EndLayer().Named("EndBackground").Fill().Faded(0).Into(background.endBg).Hidden(),
                    });
  return background;
}

}  // namespace kib
