/*
 * Builds the node trees for the pieces around the cards: the card, the hand's holder, the bomb's
 * fuse and cover, the arrows, the pile and the drop zone. The Build functions fill a given root
 * node; where a component runs the piece, they add it first and let `Into` store the child nodes
 * in its fields. AssignCardTemplates hands most of these functions to the scene as named
 * templates, to be run for each new copy. CardPileView and DropZoneView instead wrap theirs in
 * elements that a layout can place.
 */
#include "table/card_views.hpp"

#include "match/face_names.hpp"
#include "match/game_scene.hpp"
#include "table/direction_arrow.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "table/game_arrow_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// Whatever must cover a card exactly gets its size here, so a change of QXCard::kSize reaches all
// of it.
kit::Element CardSized(const kit::Element& element) { return element.Size(QXCard::kSize.x, QXCard::kSize.y); }

// Stretch makes the picture fill the card's size whatever its own proportions are. The card's
// cover and the pile's top both use it, so they look alike.
kit::Element Back() {
  return CardSized(kit::Image(Sprite::Asset("art/backs/0.png"))).Edit<Picture>([](Picture& picture) {
    picture.EditStyle().fit = SpriteFit::Stretch;
  });
}

void BuildCard(Node& root) {
  auto& card = root.Add<QXCard>();
  card.rectTransform = root;
  root.SetSize(QXCard::kSize);
  // The root's own blurred picture takes the pointer hits, so the card can be hit even where no
  // child does so.
  root.Add<Picture>(Palette::Shade, PictureStyle{.cornerRadius = Metrics::CardRadius, .blur = 14}).TakesHits = true;
  // The cover starts hidden and is reached through `cardCover`, so a new card shows its face until
  // other code turns the cover on.
  kit::Add(root, Back().Named("Cover").Hidden().Into(card.cardCover));
}

void BuildHolder(Node& root) {
  root.Add<QXCardHolder>().rect = root;
  root.Add<Fade>();
  root.Stretch();
}

ParticleStyle FuseSparks() {
  ParticleStyle style = kit::Sparks(Palette::Main);
  style.colors = {Palette::Main, Palette::Warm, Palette::White};
  style.rate = 36;
  style.burst = 0;
  style.life = {0.25f, 0.5f};
  style.size = {8, 16};
  style.speed = {90, 220};
  return style;
}

void BuildAntenna(Node& root) {
  // The fuse's burning end, measured from the middle of its picture. Glow, sparks and flame share
  // it and must move together if the picture changes.
  constexpr Vec2 kTip{22, 44};
  // Empty until `Into` fills it during the kit::Add below, so nothing may use it before that call
  // has returned.
  Ref<Node> flame;
  Node& fuse = kit::Add(root, kit::Image(Sprite::Asset("art/cards/fuse.svg"))
                                  .At(Anchor::Bottom, {0, -2})
                                  .Children({
                                      kit::Glow(Palette::Warm, 170).At(Anchor::Center, kTip),
                                      kit::Particles(FuseSparks()).At(Anchor::Center, kTip),
                                      kit::Image(Sprite::Asset("art/cards/spark.svg"))
                                          .Tint(Palette::Main)
                                          .Size(60)
                                          .At(Anchor::Center, kTip)
                                          .Into(flame),
                                  }));
  // The flame has an animator of its own, so that the flicker loops on while the root's animator
  // plays the show or hide clip. The scale ends at 1, where it began, so the size does not jump
  // when the loop restarts.
  flame->Add<Animator>()
      .DefineDefault("Flicker")
      .Scale(*flame, {{0, 1}, {0.12f, 1.3f}, {0.22f, 0.85f}, {0.36f, 1.2f}, {0.5f, 1}})
      .Angle(*flame, {{0, 0}, {0.5f, 90, Ease::Linear}})
      .Loop();

  // The clips live on the root and switch only the fuse below it, so the root stays active after
  // hiding and can play the show clip again.
  auto& animator = root.Add<Animator>();
  animator.DefineDefault("CardSparklingAntenaShow")
      .OnStart(Bind(fuse, &Node::SetActive, true))
      .Scale(fuse, {{0, 0}, {0.35f, 1, Ease::Back}});
  // The fuse is switched off only after it has shrunk to nothing. The show clip switches it on
  // again at its start, without which a second showing would stay invisible.
  animator.Define("CardSparklingAntenaHide")
      .Scale(fuse, {{0, 1}, {0.2f, 0, Ease::In}})
      .OnEnd(Bind(fuse, &Node::SetActive, false));
}

void BuildBombCover(Node& root) {
  // Composed on the first call and then shared by all covers, as the picture is the same for each.
  static const Sprite soot = Sprite::Compose({{Sprite::Asset("art/cards/soot.svg")}, {Sprite::Emoji("💥"), {}, 0.8f}});
  kit::Apply(root, kit::Image(soot));
}

void BuildDirectionArrow(Node& root) {
  // Starts fully transparent; DirectionArrow raises the alpha from zero once StartAnim is called.
  kit::Apply(root, kit::Image(Sprite::Asset("art/cards/direction.svg")).Faded(0).Attach<DirectionArrow>());
}

kit::Element ArrowLook() { return kit::Image(Sprite::Asset("art/cards/pointer.svg")); }

/// It points left of the card's middle, which in a hand lies under the next card.
void BuildCardArrow(Node& root) {
  // No position is given here, so the arrow stands still until ShowOnPosition is called on it.
  root.Add<GameArrowIndicator>();
  kit::Add(root, ArrowLook().At(Anchor::Center, {-QXCard::kSize.x / 4, 0}));
}

// The marks all start hidden, and the pile shows each one through the field that `Into` fills. The
// pile must exist before this call, because its fields and its click handler are bound here.
kit::Element PileMarks(QXCardPile& pile) {
  // Offsets from the pile's middle. The arrow's base is at 262, above the status panel at 214;
  // with the default PositionDelta of 28 it bobs between 262 and 290.
  constexpr Vec2 kAbove{0, 262};
  constexpr Vec2 kBelow{0, -214};
  return kit::Box({
      kit::Circle(Palette::Alert, 132)
          .Outlined(Palette::CardRim, 7)
          .Shadowed()
          .Children({kit::Display().OneLine().Size(100, 96).Into(pile.DrawCounterText)})
          .Named("DrawCounter")
          .Hidden()
          .Into(pile.DrawCounter),
      kit::Pill({
                    kit::Icon("timer", 36).Tint(Palette::Main),
                    kit::Heading().FontSize(TypeScale::Button).Centered().OneLine().Width(100).Into(pile.TimeLeftText),
                })
          .Gap(Metrics::SmallGap)
          .Pad(Metrics::WideGap, 0)
          .Height(Metrics::Target)
          .At(Anchor::Center, kBelow)
          .Named("TimeLeft")
          .Hidden()
          .Into(pile.TimeLeftObject),
      kit::Pill({
                    kit::Icon("visibility", 40).Tint(Palette::Hint).Into(pile.StatusWatcherIcon),
                    kit::Heading().FontSize(TypeScale::Button).OneLine().Into(pile.StatusWatcherText),
                })
          .Pad(Metrics::WideGap, 0)
          .Height(Metrics::Target)
          .At(Anchor::Center, -kBelow)
          .OnClick(Bind(pile, &QXCardPile::StatusPanelClicked))
          .Named("StatusPanel")
          .Hidden()
          .Into(pile.StatusPanel),
      ArrowLook()
          .Attach<GameArrowIndicator>()
          .Edit<GameArrowIndicator>([=](GameArrowIndicator& arrow) { arrow.ShowOnPosition(kAbove); })
          .Named("Indicator")
          .Hidden()
          .Into(pile.Indicator),
  });
}

void BuildPile(Node& root) {
  constexpr float kBorderGap = 14;
  auto& pile = root.Add<QXCardPile>();
  root.Add<HitArea>();
  // Makes one layer of the pile's thickness, shifted down by `depth`.
  const auto below = [](float depth, Color color) {
    return CardSized(kit::Shape(color, Metrics::CardRadius)).At(Anchor::Center, {0, -depth});
  };
  // The order of the children is the order of drawing: border, the layer at 14, the layer at 7,
  // the card back, then the marks on top. The border's last inset is twice the others, 28 against
  // 14, to make room for the layers that hang down by up to 14.
  kit::AddAll(root, {
                        kit::Shape(Palette::White.WithAlpha(QXCardPile::kRestBorderAlpha), Metrics::PanelRadius)
                            .Edit<Picture>([](Picture& border) { border.EditStyle().blur = 10; })
                            .Fill({-kBorderGap, -kBorderGap, -kBorderGap, -2 * kBorderGap})
                            .Into(pile.BorderImage),
                        below(14, Palette::Hint).Shadowed(),
                        below(7, Palette::Silver),
                        Back().Into(pile.SkinImage),
                        PileMarks(pile).Named("Marks").Into(pile.Marks),
                    });
}

// The size that the player sees. The zone's own node is smaller by one card, as DropZoneView works
// out.
constexpr Vec2 kDropZoneLook{560, 480};

// The colours are set before the shape is made, since the shape starts with EmptyColor. The shape
// has a fixed size and does not follow the root, so it reaches beyond the smaller node that
// DropZoneView creates.
void BuildDropZone(Node& root) {
  auto& zone = root.Add<DragDropCardIndicator>();
  zone.EmptyColor = Palette::White.WithAlpha(0.1f);
  zone.FullColor = Palette::Good.WithAlpha(0.45f);
  kit::Add(root, kit::Shape(zone.EmptyColor, 2 * Metrics::PanelRadius)
                     .Outlined(Palette::White.WithAlpha(0.7f), 5)
                     .Size(kDropZoneLook.x, kDropZoneLook.y)
                     .Into(zone.FillImage)
                     .Children({
                         kit::Pill({kit::Heading().OneLine().Into(zone.CaptionText)})
                             .Pad(Metrics::WideGap, 0)
                             .Height(Metrics::Target)
                             .At(Anchor::Top, {0, Metrics::Target / 2}),
                     }));
}

}  // namespace

void AssignCardTemplates(GameScene& scene) {
  scene.CardTemplate = {"Card", BuildCard};
  scene.CardHolderTemplate = {"CardHolder", BuildHolder};
  scene.BombGM_SparklingAntena = {"SparklingAntena", BuildAntenna};
  scene.BombGM_BombCover = {"BombCover", BuildBombCover};
  scene.DirectionArrowTemplate = {"DirectionArrow", BuildDirectionArrow};
  scene.ArrowIndicatorTemplate = {"ArrowIndicator", BuildCardArrow};
  // The single templates above are replaced by a new call, but these two lists only grow, so call
  // this once for each scene. Both lists keep the order of their name tables.
  for (const auto name : kNormalFaceNames) scene.NormalCardTemplates.push_back(CardFaceTemplate(name));
  for (const auto name : kFlipFaceNames) scene.FlipCardTemplates.push_back(CardFaceTemplate(name));
}

kit::Element CardPileView() {
  // The pile is laid out at full card size and then scaled as a whole, so the offsets in BuildPile
  // and PileMarks are in unscaled units.
  return CardSized(kit::Box()).Named("CardPile").Scaled(QXCardPile::kRestScale).With(BuildPile);
}

kit::Element DropZoneView() {
  // A card counts as soon as its edge touches the zone. With the zone one card smaller than it looks, that is when
  // the pointer is inside, and a mere tap on a card in the hand plays nothing.
  const Vec2 size = kDropZoneLook - QXCard::kSize;
  return kit::Box().Named("DropZone").Size(size.x, size.y).Hidden().With(BuildDropZone);
}

}  // namespace kib
