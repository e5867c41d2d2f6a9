/*
 * Describes the theme's images, shapes, lights and small composites as `Element`s, which become
 * nodes when they are applied. Flat surfaces go through `Shape` and single sprites through
 * `Image`, so a change to either reaches discs, bars, icons and spinners alike. Larger pieces are
 * put together from smaller ones, as `Emblem` is from a `Circle` and an `Icon`. The two sprites
 * composed here are made once and shared.
 */
#include "theme/pictures.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/picture.hpp"
#include "theme/containers.hpp"
#include "theme/texts.hpp"

namespace kib::kit {
namespace {

constexpr float kBadgeHeight = 42;
constexpr float kBadgePadding = 14;
constexpr float kProgressHeight = 14;
constexpr float kSpinSeconds = 0.9f;

Element Light(Color color, Vec2 center, Vec2 radius) {
  // Each alpha key is an alpha and then its place: 1 at the centre, 0.55 at 0.3 of the way out, 0
  // at the end. The steep start and flat tail let the light fade out without a visible rim.
  const PictureStyle style{
      .gradient = {.alphaKeys = {{1, 0}, {0.55f, 0.3f}, {0.22f, 0.6f}, {0.05f, 0.85f}, {0, 1}}},
      .gradientShape = GradientShape::Radial,
      .gradientCenter = center,
      .gradientRadius = radius,
  };
  return Element().Named("Glow").Attach<Picture>(color, style);
}

const Sprite& Silhouette() {
  // Static within the function, so the sprite is composed at the first call and not at program
  // start.
  static const Sprite sprite =
      Sprite::Compose({{Sprite::Disc(), Palette::Quiet}, {Sprite::Icon("person"), Palette::Hint, 0.7f}});
  return sprite;
}

const Sprite& Arc() {
  // A faint full ring with a bright arc over it, which runs clockwise from the top through 120
  // degrees, a third of the ring.
  static const Sprite sprite = Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="72" viewBox="0 0 72 72">)"
      R"(<circle cx="36" cy="36" r="30" fill="none" stroke="#fff" stroke-opacity="0.18" stroke-width="9"/>)"
      R"(<path d="M36 6A30 30 0 0 1 62 51" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/></svg>)");
  return sprite;
}

}  // namespace

Element Image(Sprite sprite) {
  // The lambda owns the sprite, because it may run after this call has returned.
  return Element().Named("Image").With([sprite = std::move(sprite)](Node& node) {
    auto& picture = node.Add<Picture>(sprite);
    // An empty sprite has no proportions to take over, so the node's size is left alone.
    if (sprite) picture.SetNativeSize();
  });
}

Element Shape(Color color, float radius) { return Element().Named("Shape").Background(color, radius); }

Element Circle(Color color, float diameter) { return Shape(color, kFullyRound).Size(diameter); }

Element Glow(Color color, float diameter) { return Light(color, Anchor::Center, {0.5f, 0.5f}).Size(diameter); }

Element Icon(std::string_view name, float size) { return Image(Sprite::Icon(name)).Named("Icon").Size(size); }

Element Emoji(std::string_view emoji, float size) { return Image(Sprite::Emoji(emoji)).Named("Emoji").Size(size); }

Element Avatar(float diameter, Sprite sprite) {
  // `Cover` lets a sprite that is not square fill the whole disc. Without a sprite, the shared
  // silhouette takes its place.
  const PictureStyle style{
      .sprite = sprite ? sprite : Silhouette(), .fit = SpriteFit::Cover, .cornerRadius = kFullyRound};
  return Element().Named("Avatar").Attach<Picture>(Palette::White, style).Size(diameter);
}

Element Badge(const Caption& caption, Color color) {
  // Dark ink goes with exactly the main colour, which `Palette::Gold` equals. On every other
  // colour the text is white, however light that colour is.
  const Color ink = color == Palette::Main ? Palette::OnMain : Palette::Text;
  return Overlay({Heading(caption).Named("Label").FontSize(TypeScale::Hint).Centered().OneLine().Tint(ink)})
      .Named("Badge")
      .Background(color, kFullyRound)
      .Pad(kBadgePadding, 0)
      .Height(kBadgeHeight);
}

Element Emblem(std::string_view icon, Color color) {
  constexpr float kDiameter = 128;
  constexpr float kIconSize = 76;
  return Row({Circle(color, kDiameter).Children({Icon(icon, kIconSize)})}).Named("Emblem").AlignX(Align::Center);
}

Element Spinner(float diameter) {
  return Image(Arc()).Named("Spinner").Size(diameter).With([](Node& node) {
    // Each turn ends at the angle where it began, and linear easing keeps the speed constant, so
    // the loop shows neither a jump nor a pause.
    node.Add<Animator>().DefineDefault("Spin").Angle(node, {{0, 0}, {kSpinSeconds, -360, Ease::Linear}}).Loop();
  });
}

Element ProgressBar(Ref<Picture>& fill, float amount, Color color) {
  // The bar's node spans the whole track at any amount; progress shows only in the picture's fill
  // amount. `amount` is just the starting value, and later changes go through `fill`.
  const Element bar =
      Shape(color, kFullyRound).Named("Fill").Fill().Into(fill).Edit<Picture>([amount](Picture& picture) {
        picture.SetFillAmount(amount);
      });
  return Shape(Palette::Line, kFullyRound).Named("Progress").Height(kProgressHeight).Grow().Children({bar});
}

// The light is centred on the top edge and takes three quarters of the given alpha, so an opaque
// colour shines at 0.75 over the ground.
Element Backdrop(Color glow) {
  return Shape(Palette::Ground)
      .Named("Backdrop")
      .Fill()
      .Children({
          Light(glow.WithAlpha(glow.a * 0.75f), Anchor::Top, {0.7f, 1.25f}).Fill(),
      });
}

Element Dimmer() { return Shape(Palette::Dimmer).Named("Dimmer").Fill().Solid(); }

}  // namespace kib::kit
