/*
 * Builds the panel that the unlocker animates, and defines its clips. The builders put the egg,
 * the chick, the rays and the card in place and store references to them, partly in the component
 * and partly in a temporary struct. The clips are defined last because they dereference those
 * references. One animator on the nest drives the egg and its reward, and another on the root
 * drives the fades and the move that makes room for the card.
 */
#include <fmt/format.h>

#include "match/results/results_views.hpp"
#include "match/seasonal/easter_unlocker.hpp"
#include "services/sound_system.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// There must be a picture for each number below this, here egg_0 to egg_2.
constexpr int kEggCount = 3;
constexpr Vec2 kEggSize{360, 460};
constexpr float kRaysSize = 820;
constexpr float kPrizeHeight = 30;
constexpr float kBannerHeight = -290;
/// How far from the middle the egg and the card end up.
constexpr float kSpread = 330;
constexpr float kRaysSeconds = 7;

/// The nodes that only the clips need.
struct MovingParts {
  Ref<Node> nest;
  Ref<Node> egg;
  Ref<Node> chick;
  Ref<ParticleEmitter> sparks;
};

// Starts invisible; the reward clips raise the opacity of the badge rays and the card rays.
kit::Element Rays(Color color) {
  return kit::Box({kit::Glow(color.WithAlpha(0.45f), kRaysSize), Sunburst(color.WithAlpha(0.6f), kRaysSize)})
      .At(Anchor::Center, {0, kPrizeHeight})
      .Faded(0);
}

kit::Element Banner(Ref<Label>& label, const Caption& caption = {}) {
  return kit::Pill({kit::Heading(caption).FontSize(TypeScale::Button).Centered().OneLine().Grow().Into(label)})
      .Size(580, Metrics::ControlHeight)
      .At(Anchor::Center, {0, kBannerHeight});
}

// The two images lie on top of each other and get the same sprite from ShowPicture, so the fill
// seems to rise inside the tinted egg. The box has its pivot at the bottom, which makes the egg
// rock on its base. That base sits at 30 - 460 / 2 = -200, which puts the middle of the egg at the
// chick's height of 30.
kit::Element Egg(EasterUnlocker& unlocker) {
  const auto upwards = [](Picture& picture) { picture.EditStyle().fillDirection = FillDirection::Upwards; };
  return kit::Box({
                      kit::Image().Tint(Palette::Quiet).Into(unlocker.EmptyImage),
                      kit::Image().Edit<Picture>(upwards).Into(unlocker.FillImage),
                  })
      .Size(kEggSize.x, kEggSize.y)
      .At(Anchor::Center, {0, kPrizeHeight - kEggSize.y / 2})
      .Pivot(Anchor::Bottom);
}

kit::Element Nest(EasterUnlocker& unlocker, MovingParts& parts) {
  ParticleStyle sparks = kit::Sparks(Palette::Gold);
  // With no rate and no burst the emitter gives off nothing by itself; the particles come from the
  // mark in the bonuses clip.
  sparks.rate = 0;
  sparks.burst = 0;
  sparks.speed = {400, 1000};
  return kit::Box({
                      kit::Glow(Palette::Selected.WithAlpha(0.7f), kRaysSize),
                      Rays(Palette::Gold).Into(unlocker.BadgeRays),
                      Egg(unlocker).Into(parts.egg),
                      kit::Emoji("🐣", 340).At(Anchor::Center, {0, kPrizeHeight}).Scaled(0).Into(parts.chick),
                      kit::Particles(sparks).Into(parts.sparks),
                      Banner(unlocker.BonusInfoText, Tr("HALL_HATCHING_HINT")).Into(unlocker.BonusBanner),
                  })
      .Named("Nest")
      .Attach<Animator>();
}

// Has a scale of 0 until the move-left clip enlarges it.
kit::Element Prize(EasterUnlocker& unlocker) {
  return kit::Box({
                      Rays(Palette::Info).Into(unlocker.CardRays),
                      kit::Image()
                          .Size(292, 428)
                          .At(Anchor::Center, {0, kPrizeHeight})
                          .Turned(-5)
                          .Into(unlocker.UnlockedCardSprite),
                      Banner(unlocker.UnlockedCardText),
                  })
      .Named("Card")
      .Scaled(0);
}

void DefineHatchingClips(EasterUnlocker& unlocker, const MovingParts& parts) {
  Animator& animator = *unlocker.HatchingAnimator;
  // The egg rocks 5 degrees to each side and is upright again at 0.32 seconds, so a repeat through
  // OnEnd joins without a jump.
  animator.Define(EasterUnlocker::kHatchingClip)
      .Angle(*parts.egg, {{0, 0}, {0.08f, 5}, {0.24f, -5}, {0.32f, 0}})
      .OnEnd(Bind(unlocker, &EasterUnlocker::OnHatchingLoop));
  // The angle is set back to 0 because this clip may start in the middle of a swing. The egg
  // swells and fades out by 0.25 seconds while the chick grows from 0.15, so the two overlap, and
  // the sparks and the sound come at that same moment. The rays turn for 7 seconds, longer than
  // the 0.5 + 5.5 + 0.5 seconds that the unlocker waits from here to its finish callback.
  animator.Define(EasterUnlocker::kBonusesClip)
      .Angle(*parts.egg, {{0, 0}})
      .Scale(*parts.egg, {{0, 1}, {0.2f, 1.15f, Ease::Out}})
      .Alpha(*parts.egg, {{0.1f, 1}, {0.25f, 0}})
      .Scale(*parts.chick, {{0.15f, 0}, {0.5f, 1, Ease::Back}})
      .Alpha(*unlocker.BadgeRays, {{0.15f, 0}, {0.6f, 1}})
      .Angle(*unlocker.BadgeRays, {{0, 0}, {kRaysSeconds, 70, Ease::Linear}})
      .Mark(0.15f, Bind(*parts.sparks, &ParticleEmitter::Emit, 80))
      .Mark(0.15f, Bind(unlocker, &EasterUnlocker::OnRewardFinished));
}

void DefineMainClips(EasterUnlocker& unlocker, const MovingParts& parts) {
  Animator& animator = *unlocker.MainAnimator;
  Node& root = unlocker.GetNode();
  const Keyframes fadeOut{{0, 1}, {0.45f, 0}};
  animator.DefineDefault("FadeIn").Alpha(root, {{0, 0}, {0.25f, 1}});
  animator.Define(EasterUnlocker::kFadeOutClip).Alpha(root, fadeOut);
  animator.Define(EasterUnlocker::kFadeOutLeftClip).Alpha(root, fadeOut).X(root, {{0, 0}, {0.45f, -200, Ease::In}});
  // The nest and the card move apart to -330 and 330. The card starts to grow at 0.25 seconds,
  // when the nest is already on its way, and the sound comes at 0.6, shortly before it has its
  // full size.
  animator.Define(EasterUnlocker::kMoveLeftClip)
      .X(*parts.nest, {{0, 0}, {0.5f, -kSpread}})
      .X(*unlocker.CardChild, {{0, 0}, {0.5f, kSpread}})
      .Scale(*unlocker.CardChild, {{0.25f, 0}, {0.7f, 1, Ease::Back}})
      .Alpha(*unlocker.CardRays, {{0.5f, 0}, {1, 1}})
      .Angle(*unlocker.CardRays, {{0, 0}, {kRaysSeconds, -70, Ease::Linear}})
      .Mark(0.6f, Bind(unlocker, &EasterUnlocker::OnRewardFinished));
}

void BuildUnlocker(Node& root) {
  auto& unlocker = root.Add<EasterUnlocker>();
  // The order matters, since the hatching index from the stats picks from this list.
  for (int egg = 0; egg < kEggCount; ++egg) {
    unlocker.HatchingSprites.push_back(Sprite::Asset(fmt::format("art/seasonal/egg_{}.svg", egg)));
  }
  for (const char* name : {"reward_1", "reward_2", "reward_3"})
    unlocker.PlaceSounds.push_back(SoundSystem::BuiltIn(name));

  // Needed only during building: the clips are given the nodes and the emitter themselves, not
  // these references.
  MovingParts parts;
  kit::AddAll(root, {
                        Nest(unlocker, parts).Into(parts.nest).Into(unlocker.HatchingAnimator),
                        Prize(unlocker).Into(unlocker.CardChild),
                        kit::Title(Tr("HALL_HATCHING_TITLE")).Centered().Size(1000, 72).At(Anchor::Center, {0, 340}),
                    });
  // Both animators and all the parts have to exist before the clips are defined.
  unlocker.MainAnimator = root.Add<Animator>();
  DefineHatchingClips(unlocker, parts);
  DefineMainClips(unlocker, parts);
}

}  // namespace

kit::Element HatchingPanelView() {
  return kit::Box().Named("EasterSummary").Hidden().Fill().Children({kit::Box().Named("Unlocker").With(BuildUnlocker)});
}

}  // namespace kib
