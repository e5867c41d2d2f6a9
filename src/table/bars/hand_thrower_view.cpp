/*
 * Builds the "TomatoThrower" template out of emoji and two inline SVG pictures, and defines its
 * "Throw" clip. Hand and tomato share one swing up to the release, so they move as one; after it
 * the tomato flies on alone. At the release the clip calls AnimationMiddle and then
 * ManualAimRequest on the HandThrower. The children have to exist before the clip is defined,
 * because its tracks refer to them.
 */
#include "services/sound_system.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/thrower_skins.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// The match shows a thrower at half these sizes.
constexpr float kHandSize = 200;
constexpr float kTomatoSize = 144;
constexpr float kBlotSize = 270;
constexpr float kDropletsSize = 370;
constexpr float kGrip = 104;
constexpr float kDrawnBack = -116;

constexpr float kWindUpEnd = 0.38f;
constexpr float kRelease = 0.5f;
/// Past the farthest seat of the widest screen. The clip runs much faster from the release on.
constexpr float kRange = 8400;
constexpr float kFlightEnd = kRelease + 11;

// Parsed on the first call and kept, so later throwers reuse the same sprite.
const Sprite& Blot() {
  static const Sprite sprite = Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160"><path fill="#fff" d="M80 38C90 38 90 12 )"
      R"(103 15S100 44 110 52S140 36 146 50S120 68 122 80S152 96 144 109S118 100 110 108S122 140 107 144S92 120 80 )"
      R"(121S62 152 49 143S60 114 51 106S20 118 15 104S39 88 39 78S12 58 21 47S44 58 53 50S46 22 58 20S68 38 80 38Z"/>)"
      R"(<ellipse cx="70" cy="66" rx="15" ry="9" fill="#e2e2e2"/><circle cx="95" cy="92" r="6" fill="#e2e2e2"/></svg>)");
  return sprite;
}

const Sprite& Droplets() {
  static const Sprite sprite = Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220"><g fill="#e8e8e8">)"
      R"(<circle cx="110" cy="18" r="9"/><circle cx="178" cy="48" r="6"/><circle cx="202" cy="118" r="11"/>)"
      R"(<circle cx="164" cy="184" r="7"/><circle cx="92" cy="202" r="10"/><circle cx="36" cy="166" r="5"/>)"
      R"(<circle cx="18" cy="96" r="8"/><circle cx="52" cy="42" r="12"/></g></svg>)");
  return sprite;
}

void DefineThrow(HandThrower& thrower, Node& hand) {
  // Both tracks come from the same three keys, shifted by `lift`. The tomato goes from 104 to -12
  // at 0.38 and back to 104 at 0.5, while the hand goes 0, -116, 0, so the tomato stays 104 ahead
  // of the hand until it is let go.
  const auto swing = [](float lift) -> Keyframes {
    return {{0, lift}, {kWindUpEnd, kDrawnBack + lift}, {kRelease, lift, Ease::In}};
  };
  Keyframes flight = swing(kGrip);
  flight.push_back({kFlightEnd, kRange, Ease::Linear});
  Keyframes followThrough = swing(0);
  followThrough.push_back({kRelease + 1, kGrip, Ease::Out});

  // Fist and palm swap at the release by jumping, without a cross-fade. The tomato turns 1800
  // degrees, which is five full turns, over the whole flight, so a throw that ends early shows
  // fewer of them.
  thrower.Controller->Define("Throw")
      .Y(hand, followThrough)
      .Angle(hand, {{0, 0}, {kWindUpEnd, -22}, {kRelease, 0, Ease::In}, {kRelease + 1, 14, Ease::Out}})
      .Scale(hand, {{0, 0}, {0.2f, 1, Ease::Back}})
      .Alpha(hand.Child("Fist"), {{0, 1}, {kRelease, 0, Ease::Jump}})
      .Alpha(hand.Child("Palm"), {{0, 0}, {kRelease, 1, Ease::Jump}})
      .Y(*thrower.Tomato, flight)
      .X(*thrower.Tomato, {{0, 0}, {kWindUpEnd, 26}, {kRelease, 0, Ease::In}})
      .Scale(*thrower.Tomato, {{0, 0}, {0.2f, 1, Ease::Back}})
      .Angle(*thrower.Tomato, {{kRelease, 0}, {kFlightEnd, 1800, Ease::Linear}})
      .Mark(kRelease, Bind(thrower, &HandThrower::AnimationMiddle))
      .Mark(kRelease, Bind(thrower, &HandThrower::ManualAimRequest));
}

void BuildThrower(Node& root) {
  auto& thrower = root.Add<HandThrower>();
  thrower.Controller = root.Add<Animator>();
  thrower.VariationSprites = ThrowerSkins::Sprites();
  thrower.VariationColors = ThrowerSkins::SplashColors();
  thrower.SplatSound = SoundSystem::BuiltIn("splat");
  kit::AddAll(
      root,
      {
          kit::Emoji("🍅", kTomatoSize).Named("Tomato").Into(thrower.Tomato).Into(thrower.VariationImage).Hidden(),
          kit::Box({
                       kit::Emoji("✊", kHandSize).Named("Fist").Into(thrower.HandSprites),
                       kit::Emoji("✋", kHandSize).Named("Palm").Into(thrower.HandSprites).Faded(0),
                   })
              .Named("Hand"),
          kit::Image(Droplets()).Size(kDropletsSize).Into(thrower.SpashSprites).Hidden(),
          kit::Image(Blot()).Size(kBlotSize).Into(thrower.SpashSprites).Hidden(),
      });
  // Has to come after AddAll, which fills `thrower.Tomato` and creates "Hand"; DefineThrow
  // dereferences the one and looks up the other.
  DefineThrow(thrower, root.Child("Hand"));
}

const RegisteredTemplate kTemplate("TomatoThrower", BuildThrower);

}  // namespace
}  // namespace kib
