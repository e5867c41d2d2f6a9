/*
 * Shows the face of one card and holds the state that its hand and the match scene work with.
 * LoadCardContent is the centre: it finds a template by the face's name, replaces the old content,
 * then paints it and fills in its texts. The methods that paint or translate therefore need loaded
 * content, while ColorField copes without it. A card goes through DestroyCard, at once or after a
 * fade, which takes it off its hand's list before the scene destroys it.
 */
#include "table/qx_card.hpp"

#include <stdexcept>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "services/extensions.hpp"
#include "services/translator.hpp"
#include "table/card_face.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

using enum QXCardType;

constexpr float kFadeOutSpeed = 0.5f;
constexpr int kSpecialScore = 17;

// A type that is neither numbered nor listed here scores `kSpecialScore`, so it sorts after Wild
// with its 16.
constexpr std::pair<QXCardType, int> kScores[] = {
    {Skip, 10},  {FlipDarkSkipAll, 10}, {Reverse, 11},        {FlipDarkReverse, 11},
    {Draw2, 12}, {FlipLightDraw1, 13},  {FlipLightDraw2, 14}, {WildDraw4, 15},
    {Wild, 16},
};

struct SpecialKeys {
  QXCardType type;
  const char* name;
  const char* description;
};

constexpr SpecialKeys kSpecialKeys[] = {
    {WildDouble, "SPECIAL_CARD_DOUBLE_NAME", "SPECIAL_CARD_DOUBLE_DESCRIPTION"},
    {WildFind0, "SPECIAL_CARD_FIND0_NAME", "SPECIAL_CARD_FIND0_DESCRIPTION"},
    {WildSwitch, "SPECIAL_CARD_SWITCH_NAME", "SPECIAL_CARD_SWITCH_DESCRIPTION"},
    {WildNumberShuffle, "SPECIAL_CARD_RANDOMIZE_NUMBERS_NAME", "SPECIAL_CARD_RANDOMIZE_NUMBERS_DESCRIPTION"},
    {WildWatcher, "SPECIAL_CARD_WATCHER_NAME", "SPECIAL_CARD_WATCHER_DESCRIPTION"},
    {WildBomb, "SPECIAL_CARD_WILDBOMB_NAME", "SPECIAL_CARD_WILDBOMB_DESCRIPTION"},
    {WildSteal, "SPECIAL_CARD_WILDSTEAL_NAME", "SPECIAL_CARD_WILDSTEAL_DESCRIPTION"},
    {WildDisarm, "SPECIAL_CARD_WILDDISARM_NAME", "SPECIAL_CARD_WILDDISARM_DESCRIPTION"},
    {WildUnited, "SPECIAL_CARD_WILDUNITED_NAME", "SPECIAL_CARD_WILDUNITED_DESCRIPTION"},
    {WildBlackHole, "SPECIAL_CARD_WILDBLACKHOLE_NAME", "SPECIAL_CARD_WILDBLACKHOLE_DESCRIPTION"},
    {WildSight, "SPECIAL_CARD_WILDSIGHT_NAME", "SPECIAL_CARD_WILDSIGHT_DESCRIPTION"},
    {WildFastPick, "SPECIAL_CARD_WILDFP_NAME", "SPECIAL_CARD_WILDFP_DESCRIPTION"},
};

/// In the order of `GameScene::NormalCardColor`.
constexpr QXCardColor kPaintOrder[] = {QXCardColor::Red, QXCardColor::Green, QXCardColor::Blue, QXCardColor::Yellow};

// The name is the key by which the scene finds the template, so both must agree: a plain number
// card with a 7 becomes "Num7", while a type without a number uses its type name alone.
std::string FaceName(const QXCardData& face) {
  const std::string kind = face.Type == Number ? "Num" : ToString(face.Type);
  return IsNumbered(face.Type) ? kind + std::to_string(face.Number) : kind;
}

// Covers the children at every depth, also below nodes without a picture, but not a picture on
// `node` itself.
void SetHitsBelow(const Node& node, bool takesHits) {
  for (const Node* child : node.Children()) {
    if (auto* picture = child->TryGet<Picture>()) picture->TakesHits = takesHits;
    SetHitsBelow(*child, takesHits);
  }
}

}  // namespace

int QXCard::GetCardScore() const {
  const QXCardData& face = GetActualCardData();
  if (IsNumbered(face.Type)) return face.Number;
  for (const auto& [type, score] : kScores) {
    if (type == face.Type) return score;
  }
  return kSpecialScore;
}

void QXCard::LoadCardContent(int side, bool forced) {
  // A change of the card's data on the same side needs `forced`, as in RefreshMyContent; otherwise
  // the old face would stay.
  if (side == actualContent && !forced) return;
  // Has to come before GetActualCardData, which picks the face by this value.
  actualContent = side;
  // Clears the reference as it destroys the node, so that a throw below leaves no content instead
  // of a dead one.
  if (cardContent) std::exchange(cardContent, nullptr)->Destroy();

  const QXCardData& face = GetActualCardData();
  const std::string name = FaceName(face);
  const Template* look = GameScene::instance->GetTemplateFromCardContent(name);
  if (!look) throw std::invalid_argument(fmt::format("No card has the face \"{}\"", name));

  cardContent = look->Instantiate(GetNode());
  cardContent->SetName("Content");
  cardContent->SendToBack();
  // A card loaded while covered must keep its new face hidden too.
  cardContent->SetActive(!cardCover->IsActive());
  // Faces that go on any color keep the paint of their template.
  if (!GoesOnAnyColor(face.Type)) ChangeColor(face.Color, true, true);
  TranslateTextsOfContent();
}

void QXCard::ChangeColor(QXCardColor color, bool colormiddle, bool colorshape, bool /*refreshGradient*/) {
  const auto* entry = std::ranges::find(kPaintOrder, color);
  // A color outside the four has no paint in the scene and leaves the card as it is.
  if (entry == std::end(kPaintOrder)) return;
  const Color paint = GameScene::instance->NormalCardColor[entry - kPaintOrder];

  auto& face = cardContent->Get<CardFace>();
  // A special face gets its field painted even when `colorshape` is false.
  if (colorshape || face.IsSpecial()) face.PaintField(paint);
  if (colormiddle) face.PaintMiddle(paint);
}

void QXCard::TransformIntoGradient(Color color1, Color color2) {
  const auto& face = cardContent->Get<CardFace>();
  if (face.IsSpecial()) return;
  // A face may lack either part, so each is checked first.
  for (const auto& part : {face.Middle, face.Field}) {
    if (part) Extensions::TurnIntoHorizontalGradient(*part, color1, color2);
  }
}

void QXCard::TranslateTextsOfContent() {
  const auto& face = cardContent->Get<CardFace>();
  if (!face.IsSpecial()) return;
  const auto [name, description] = GetSpecialCardTranslation(GetActualCardData().Type);
  face.Name->SetText(name);
  face.Description->SetText(description);
}

QXCard::SpecialTexts QXCard::GetSpecialCardTranslation(QXCardType type) {
  for (const auto& [special, name, description] : kSpecialKeys) {
    if (special == type) return {Translator::Get(name), Translator::Get(description)};
  }
  // A type without an entry gets these fixed texts, which do not go through the translator.
  return {"Unnamed", "Unknown"};
}

Picture* QXCard::ColorField() const {
  const CardFace* face = cardContent ? cardContent->TryGet<CardFace>() : nullptr;
  return face && face->IsSpecial() ? face->Field.Get() : nullptr;
}

void QXCard::ToggleHoverState(bool hovered) {
  if (IsInHand()) actualState = hovered ? QXCardState::InHolderHovered : QXCardState::InHolder;
}

void QXCard::ToggleOwnership(bool mine) {
  isMine = mine;
  ToggleRaycasting(mine);
}

void QXCard::ToggleRaycasting(bool raycastEnabled) {
  // The walk over the children is skipped when nothing changes. `raycast_` starts as true, so a
  // first call with true does nothing.
  if (std::exchange(raycast_, raycastEnabled) != raycastEnabled) SetHitsBelow(GetNode(), raycastEnabled);
}

void QXCard::ToggleCoverPicture(bool enabled) {
  cardCover->SetActive(enabled);
  // A covered face would cost as much as an open one, and shine through a back that fades.
  if (cardContent) cardContent->SetActive(!enabled);
}

void QXCard::PaintCoverPicture(Sprite picture) {
  // An empty sprite keeps the back that the card already has.
  if (picture) cardCover->Get<Picture>().SetSprite(std::move(picture));
}

void QXCard::PrepareForLocal() {
  movementSpeed = 20;
  rotationSpeed = 10;
  hoverSpeed = 100;
  hoverPossitionOffset = 50;
}

void QXCard::SetHolder(QXCardHolder& holder) {
  MyHolder = holder;
  GetNode().SetParent(holder.GetNode(), Keep::ScreenPose);
  // Keeping the pose on screen can change the local scale, so it is set back to 1. A hand with
  // another scale sets it afterwards, as Adopt and ResizeCards do.
  GetNode().SetScale(1);
}

void QXCard::DestroyCard() {
  if (MyHolder) {
    // Unregistering comes first, so that the hand closes the gap instead of laying out a card that
    // is about to go.
    MyHolder->UnregisterCard(UID);
    MyHolder->ResizeCards();
  }
  GameScene::instance->DestroyCard(*this);
}

void QXCard::FadeOutDestroy(float delay) {
  // The flag lets the first call win: a second one neither restarts the fade nor changes its
  // delay.
  if (!std::exchange(IsDestroying, true)) fadeOut_ = StartRoutine(FadeOutRoutine(delay));
}

Routine QXCard::FadeOutRoutine(float delay) {
  co_await Seconds(delay);
  const Ref<Fade> fade = GetNode().GetOrAdd<Fade>();
  // Starts from full alpha whatever the node had before; at speed 0.5 the fade takes about 2
  // seconds.
  for (fade->Alpha = 1; fade->Alpha > 0; fade->Alpha = MoveAtSpeed(fade->Alpha, 0, kFadeOutSpeed)) co_await NextFrame();
  DestroyCard();
}

}  // namespace kib
