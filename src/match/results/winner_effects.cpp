/*
 * Registers nine particle effects as templates, numbered from 0 to 8 in their names. Each effect
 * is a function that lists emitters; `Effect` turns it into a builder that puts them in a box on a
 * canvas behind the results. `ScreenCover` keeps that box over the whole screen and thins the
 * emitters after the opening, while `Salvo` repeats the bursts of the cannons and fireworks.
 * Directions are in degrees, with 90 pointing up and 270 down.
 */
#include "engine/scene/stage.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr int kBehindTheResults = -2;
constexpr float kEdgeMargin = 60;
/// The effect opens at full strength, then thins out so that the points can be read.
constexpr float kOpeningSeconds = 5;
// A factor on the rate alone: a stream of 60 drops to 18, while emitters with a rate of 0 go on
// bursting at full strength.
constexpr float kLaterStrength = 0.3f;

const std::vector<Color> kFestive{Palette::Main, Palette::Alert, Palette::Good, Palette::Info, Palette::Warm};
const std::vector<Color> kGolden{Palette::Gold, Palette::Warm, Palette::Cream};

/// Keeps its node over the whole screen, wherever the effect's root is put.
class ScreenCover final : public Component {
  void Start() override {
    Step();
    After(kOpeningSeconds, [this] {
      // Every direct child must carry an emitter, so an effect cannot wrap one in a further box.
      for (const Node* child : GetNode().Children()) child->Get<ParticleEmitter>().Style.rate *= kLaterStrength;
    });
  }
  // Repeated each step, so the box follows a resized canvas or a moved root.
  void Step() override {
    GetNode().SetSize(Stage::CanvasSize());
    GetNode().SetCanvasPosition({});
  }
};

/// Sets off one burst of its node's emitter after another.
class Salvo final : public Component {
 public:
  Salvo(float delay, float interval) : delay_(delay), interval_(interval) {}

 private:
  void Start() override {
    Every(delay_, interval_, [this] { GetNode().Get<ParticleEmitter>().Play(); });
  }

  float delay_;
  float interval_;
};

// Replaces any direction in the style passed in. The emitter lies 60 below the bottom edge, so
// that particles drift into view from outside the screen.
kit::Element Rising(ParticleStyle style) {
  style.direction = {80, 100};
  return kit::Particles(std::move(style)).Dock(Anchor::Bottom, 0, {.bottom = -kEdgeMargin});
}

kit::Element Everywhere(ParticleStyle style) { return kit::Particles(std::move(style)).Fill(); }

// The spread is 20 degrees to each side: 55 gives 35 to 75 from the left corner, and 125 gives 105
// to 145, its mirror image, from the right.
kit::Element Cannon(Vec2 corner, float direction) {
  ParticleStyle style = kit::Confetti();
  style.rate = 0;
  style.burst = 110;
  style.speed = {700, 2600};
  style.direction = {direction - 20, direction + 20};
  style.gravity = {0, -420};
  style.drag = 1.6f;
  // Plays at 2.6, 6 and 9.4 seconds, and so on.
  return kit::Particles(style).At(corner).Attach<Salvo>(2.6f, 3.4f);
}

kit::Element Firework(Color color, Vec2 place, float delay) {
  ParticleStyle style = kit::Sparks(color);
  style.rate = 0;
  style.burst = 120;
  style.life = {1.2f, 1.9f};
  style.size = {14, 22};
  style.speed = {260, 640};
  style.gravity = {0, -130};
  return kit::Particles(style).At(place).Attach<Salvo>(delay, 2.5f);
}

ParticleStyle Twinkles(std::vector<Color> colors) {
  return {.sprites = {Sprite::Icon("auto_awesome")},
          .colors = std::move(colors),
          .rate = 22,
          .life = {0.8f, 1.6f},
          .size = {28, 68},
          .endScale = 0.3f,
          .speed = {10, 40}};
}

kit::Elements Default() {
  ParticleStyle glitter = kit::Confetti();
  glitter.colors = kGolden;
  glitter.size = {12, 22};
  return {kit::Shower(glitter), Everywhere(Twinkles(kGolden))};
}

kit::Elements Hearts() {
  return {Rising({.sprites = {Sprite::Emoji("💖"), Sprite::Emoji("💕"), Sprite::Emoji("💗"), Sprite::Emoji("💜")},
                  .rate = 18,
                  .life = {3.5f, 5},
                  .size = {44, 110},
                  .speed = {240, 420},
                  .spin = {-14, 14},
                  .sway = 36})};
}

kit::Elements Rectangles() {
  return {kit::Shower({.colors = kFestive,
                       .rate = 22,
                       .life = {3.5f, 4.5f},
                       .size = {30, 72},
                       .aspect = 1.45f,
                       .speed = {220, 400},
                       .direction = {260, 280},
                       .spin = {-160, 160},
                       .gravity = {0, -40}})};
}

kit::Elements Confetti() {
  return {kit::Shower(kit::Confetti()), Cannon(Anchor::BottomLeft, 55), Cannon(Anchor::BottomRight, 125)};
}

// The fireworks start half a second apart, and five such steps make the 2.5 seconds between a
// firework's own bursts. The first goes off again at 4, half a second after the fifth at 3.5, so
// the rhythm stays even.
kit::Elements Celebration() {
  return {
      Rising({.sprites = {Sprite::Emoji("🎈"), Sprite::Emoji("🎈"), Sprite::Emoji("🎉")},
              .rate = 4,
              .life = {5, 6},
              .size = {90, 150},
              .speed = {220, 340},
              .spin = {-8, 8},
              .sway = 28}),
      Firework(Palette::Alert, {0.18f, 0.72f}, 1.5f),
      Firework(Palette::Good, {0.84f, 0.76f}, 2),
      Firework(Palette::Info, {0.1f, 0.36f}, 2.5f),
      Firework(Palette::Main, {0.88f, 0.38f}, 3),
      Firework(Palette::Warm, {0.68f, 0.88f}, 3.5f),
  };
}

kit::Elements Dots() {
  return {kit::Shower({.sprites = {Sprite::Disc()},
                       .colors = kFestive,
                       .rate = 60,
                       .life = {3, 4},
                       .size = {14, 44},
                       .speed = {200, 420},
                       .direction = {262, 278},
                       .gravity = {0, -80}})};
}

// The dots grow to 3.5 times their size, the largest from 44 to 154, and the lower alpha lets
// overlapping ones show through.
kit::Elements SwellingDots() {
  std::vector<Color> glassy;
  for (const Color color : kFestive) glassy.push_back(color.WithAlpha(0.6f));
  return {Everywhere({.sprites = {Sprite::Disc()},
                      .colors = glassy,
                      .rate = 34,
                      .life = {1.6f, 2.8f},
                      .size = {12, 44},
                      .endScale = 3.5f,
                      .speed = {30, 110},
                      .direction = {60, 120}})};
}

kit::Elements Stars() {
  ParticleStyle stars = kit::EmojiRain({"⭐", "🌟"});
  stars.rate = 20;
  stars.size = {36, 96};
  return {kit::Shower(stars), Everywhere(Twinkles(kGolden))};
}

// Opens with a burst of 50 on top of the steady stream; without a `Salvo` the burst is not
// repeated.
kit::Elements StarBurst() {
  return {kit::Particles({.sprites = {Sprite::Icon("star")},
                          .colors = kFestive,
                          .rate = 44,
                          .burst = 50,
                          .life = {2.2f, 3},
                          .size = {18, 40},
                          .endScale = 4,
                          .speed = {300, 640},
                          .spin = {-140, 140}}),
          Everywhere(Twinkles(kFestive))};
}

// Takes the function, not its result, so that the emitters are made anew for each build.
Template::Builder Effect(kit::Elements (*emitters)()) {
  return [emitters](Node& root) {
    root.Add<Canvas>(kBehindTheResults);
    kit::Add(root, kit::Box(emitters()).Named("Screen").Attach<ScreenCover>());
  };
}

/// In the order of the shop's catalogue.
const RegisteredTemplate kEffects[] = {
    {"WinnerEffects/0", Effect(Default)},      {"WinnerEffects/1", Effect(Hearts)},
    {"WinnerEffects/2", Effect(Rectangles)},   {"WinnerEffects/3", Effect(Confetti)},
    {"WinnerEffects/4", Effect(Celebration)},  {"WinnerEffects/5", Effect(Dots)},
    {"WinnerEffects/6", Effect(SwellingDots)}, {"WinnerEffects/7", Effect(Stars)},
    {"WinnerEffects/8", Effect(StarBurst)},
};

}  // namespace
}  // namespace kib
