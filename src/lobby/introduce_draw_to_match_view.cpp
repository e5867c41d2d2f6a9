#include "engine/animation/animator.hpp"
#include "lobby/introduce_draw_to_match.hpp"
#include "services/texture_downloader.hpp"
#include "table/card_face.hpp"
#include "table/card_views.hpp"
#include "table/qx_card.hpp"
#include "theme/kit.hpp"
#include "widgets/ui_switch_button.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using namespace kit;
using Intro = IntroduceDrawToMatch;

constexpr float kCardScale = 0.36f;
constexpr float kCardSpacing = 84;
constexpr float kDrawSeconds = 0.55f;
/// The table's lower edge lies just above the cards that wait, measured like them from `CardsTransform`.
constexpr float kTableBottom = Intro::kWaitingY + QXCard::kSize.y * kCardScale / 2 + 2;
constexpr Vec2 kPile{-110, 40};
constexpr Vec2 kTopCard{110, 40};

struct ShownCard {
  const char* face;
  Color color;
};
constexpr ShownCard kOnTable{"Num7", Palette::Info};
/// Only the last one fits.
constexpr ShownCard kCards[] = {{"Num2", Palette::Alert}, {"Num5", Palette::Good}, {"Num1", Palette::Main},
                                {"Num4", Palette::Alert}, {"Num8", Palette::Good}, {"Num3", Palette::Info}};

Element Card(ShownCard card) {
  return Element().Scaled(kCardScale).With([card](Node& node) {
    auto& face = CardFaceTemplate(card.face).Instantiate<CardFace>(node);
    face.PaintField(card.color);
    face.PaintMiddle(card.color);
  });
}

/// Draws `count` cards, one after the other, while the hand moves over to stay in the middle.
AnimationClip& DefineTurn(Intro& intro, std::string_view name, int count) {
  Node& hand = *intro.CardsTransform;
  AnimationClip& clip = intro.TableAnimator->Define(name);
  clip.X(hand, {{0, Intro::kHandX}, {count * kDrawSeconds, Intro::kHandX - count * kCardSpacing / 2}});
  return clip;
}

void DefineClips(Intro& intro) {
  Node& hand = *intro.CardsTransform;
  const auto rise = [](int drawn) {
    return Keyframes{{drawn * kDrawSeconds, Intro::kWaitingY},
                     {(drawn + 0.7f) * kDrawSeconds, Intro::kHandY, Ease::Back}};
  };
  DefineTurn(intro, Intro::kRuleOffClip, 1).Y(hand.Child(Intro::kCardsInHand), rise(0));

  const int count = hand.ChildCount() - Intro::kCardsInHand;
  AnimationClip& clip = DefineTurn(intro, Intro::kRuleOnClip, count);
  for (int drawn = 0; drawn < count - 1; ++drawn) clip.Y(hand.Child(Intro::kCardsInHand + drawn), rise(drawn));

  const float layTime = (count + 0.5f) * kDrawSeconds;
  const float laidTime = layTime + kDrawSeconds;
  const float laidX = kTopCard.x - Intro::kHandX + count * kCardSpacing / 2;
  Node& fitting = hand.Child(hand.ChildCount() - 1);
  Keyframes height = rise(count - 1);
  height.insert(height.end(), {{layTime, Intro::kHandY}, {laidTime, kTopCard.y}});
  clip.Y(fitting, height)
      .X(fitting, {{layTime, fitting.AnchoredPosition().x}, {laidTime, laidX}})
      .Angle(fitting, {{layTime, 0}, {laidTime, -12}});
}

Element Table(Intro& intro) {
  Elements cards;
  for (float x = -kCardSpacing - Intro::kHandX; const ShownCard& card : kCards) {
    cards.push_back(Card(card).At(Anchor::Center, {x, Intro::kWaitingY}));
    x += kCardSpacing;
  }
  const Vec2 back = QXCard::kSize * kCardScale;
  const Element cloth = Box({
      Image(TextureDownloader::CardBack(0)).Size(back.x, back.y).At(Anchor::Center, kPile).Turned(10),
      Card(kOnTable).At(Anchor::Center, kTopCard).Turned(4),
      Box(cards).Into(intro.CardsTransform),
  });
  return Box({
                 cloth.Size(0).At(Anchor::Bottom, {0, -kTableBottom}),
                 Shape(Palette::Well.WithAlpha(0), Metrics::ControlRadius).Fill().Into(intro.Courtains),
             })
      .Background(Palette::Well, Metrics::ControlRadius)
      .Height(350)
      .Clipped()
      .Attach<Animator>()
      .Into(intro.TableAnimator);
}

void BuildIntroduction(Node& root) {
  auto& intro = root.Add<Intro>();
  Window(root, {.title = Title(Tr("DRAW_2_MATCH_TITLE"))},
         Column({
             Text(Tr("INTRO_D2M_TEXT")),
             Table(intro),
             Tile({Heading(Tr("DRAW_2_MATCH_TITLE")).Grow(), SwitchIndicator().Into(intro.Switch)}),
             MainButton(Tr("TITLE_OKAY")).ClickSound().OnClick(Bind(intro, &Intro::Close)),
         }));
  DefineClips(intro);
}

const RegisteredTemplate kTemplate("Introducing/DrawToMatch", BuildIntroduction);

}  // namespace
}  // namespace kib
