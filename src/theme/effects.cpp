/*
 * Describes particle effects as plain style values and wraps a style in an element that emits it.
 * Directions are in degrees with y up, so the falling styles spread around 270, straight down.
 */
#include "theme/effects.hpp"

#include "theme/palette.hpp"

namespace kib::kit {
namespace {

constexpr float kShowerLift = 60;

// Drawn once, on the first call, and then shared. It is white so that the style's colours show
// unchanged, and its 18 / 30 is the `aspect` of 0.6 in `Confetti`.
const Sprite& Scrap() {
  static const Sprite sprite = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="18">)"
                                               R"(<rect width="30" height="18" rx="4" fill="#fff"/></svg>)");
  return sprite;
}

}  // namespace

// Life and speed together set the fall: the slowest, shortest-lived piece covers 220 * 4 = 880, so
// change them together.
ParticleStyle Confetti() {
  return {
      .sprites = {Scrap()},
      .colors = {Palette::Main, Palette::Alert, Palette::Good, Palette::Info, Palette::Warm, Palette::Cream},
      .rate = 40,
      .life = {4, 5},
      .size = {18, 30},
      .aspect = 0.6f,
      .speed = {220, 360},
      .direction = {255, 285},
      .spin = {-240, 240},
      .sway = 30,
      .flutter = true,
  };
}

ParticleStyle Snow() {
  return {
      .sprites = {Sprite::Disc()},
      .colors = {Palette::White, Palette::White.WithAlpha(0.7f), Palette::White.WithAlpha(0.4f)},
      .rate = 14,
      .life = {9, 12},
      .size = {6, 18},
      .speed = {90, 160},
      .direction = {260, 280},
      .sway = 24,
  };
}

ParticleStyle EmojiRain(const std::vector<std::string_view>& emoji) {
  ParticleStyle style{
      .rate = 12,
      .life = {3.5f, 4.5f},
      .size = {56, 96},
      .speed = {200, 320},
      .direction = {262, 278},
      .spin = {-70, 70},
      .gravity = {0, -50},
      .sway = 16,
  };
  for (const std::string_view each : emoji) style.sprites.push_back(Sprite::Emoji(each));
  return style;
}

ParticleStyle Sparks(Color color) {
  return {
      .sprites = {Sprite::Disc()},
      .colors = {color, color, Palette::Cream},
      .rate = 50,
      .life = {0.3f, 0.7f},
      .size = {8, 16},
      .endScale = 0.2f,
      .speed = {140, 380},
      .gravity = {0, -400},
      .drag = 2,
  };
}

Element Particles(ParticleStyle style) {
  return Element().Named("Particles").Attach<ParticleEmitter>(std::move(style)).Size(0);
}

// `Dock` comes last and replaces the point with a line as wide as the parent. Its offset is 60 - 0
// = 60 above the top edge, so pieces fall into view.
Element Shower(ParticleStyle style) { return Particles(std::move(style)).Dock(Anchor::Top, 0, {.top = -kShowerLift}); }

}  // namespace kib::kit
