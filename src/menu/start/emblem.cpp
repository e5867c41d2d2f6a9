#include "menu/start/emblem.hpp"

#include "theme/kit.hpp"
#include "theme/logo.hpp"

namespace kib {
namespace {

struct FloatingCard {
  Color color;
  const char* value;
  /// In heights of the emblem.
  Vec2 position;
  float angle;
};

constexpr FloatingCard kCards[] = {
    {Palette::Alert, "7", {-1.9f, -0.12f}, 22},
    {Palette::Info, "+2", {-1.45f, 0}, 9},
    {Palette::Warm, "3", {1.9f, -0.12f}, -22},
    {Palette::Good, "+4", {1.45f, 0}, -9},
};
constexpr float kBobSeconds = 2.4f;
constexpr float kFadeSeconds = 0.25f;

Sprite Hexagon() {
  static const Sprite hexagon = Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path fill="#fff" stroke="#fff" )"
      R"(stroke-width="10" stroke-linejoin="round" d="M50 6 88 28V72L50 94 12 72V28Z"/></svg>)");
  return hexagon;
}

kit::Element Card(const FloatingCard& card, float height) {
  const Vec2 place = card.position * height;
  const float rise = height * (card.angle > 0 ? 0.05f : -0.05f);
  const float turningTime = kBobSeconds * (0.3f + std::abs(card.angle) / 60);
  return kit::Shape(card.color, height * 0.09f)
      .Outlined(Palette::Cream, height * 0.03f)
      .Shadowed()
      .Size(height * 0.58f, height * 0.85f)
      .Children({
          kit::Image(Hexagon()).Tint(Palette::Cream).Size(height * 0.46f),
          kit::Image(Sprite::Lettering(card.value)).Tint(card.color).Size(height * 0.3f, height * 0.28f),
      })
      .At(Anchor::Center, place)
      .Turned(card.angle)
      .With([=](Node& node) {
        node.Add<Animator>()
            .DefineDefault("Bob")
            .Y(node, {{0, place.y}, {turningTime, place.y + rise}, {kBobSeconds, place.y}})
            .Loop();
      });
}

}  // namespace

kit::Element Emblem(float height) {
  kit::Elements parts;
  for (const FloatingCard& card : kCards) parts.push_back(Card(card, height));
  parts.push_back(kit::Logo(height));
  return kit::Box(parts).Size(height * 4.6f, height).Named("Emblem");
}

kit::Element ConnectingScreen(const kit::Element& caption) {
  return kit::Box({
                      Emblem(260).At(Anchor::Center, {0, 90}),
                      caption.Centered().Size(1200, 64).At(Anchor::Center, {0, -150}),
                  })
      .Fill()
      .Solid();
}

void FadeInWhenShown(Node& node) {
  node.Add<Animator>().DefineDefault("Appear").Alpha(node, {{0, 0}, {kFadeSeconds, 1}});
}

}  // namespace kib
