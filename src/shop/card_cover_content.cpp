/*
 * Shows the chosen card back and animates the change to another. ReloadSkin restores the stored
 * choice at once, while FlipTo updates the number and unlock text immediately and leaves the
 * picture to a routine. That routine turns the card edge-on, swaps the sprite, turns it back and
 * lets the panel swell and shrink.
 */
#include "shop/card_cover_content.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "platform/platform.hpp"

namespace kib {
namespace {

constexpr float kEdgeOn = 90;
constexpr float kTurnSpeed = 400;
constexpr float kPopScale = 1.25f;
constexpr float kPopSpeed = 2;

Routine Turn(Ref<Node> card, float angle, float target) {
  card->SetRotation({.y = angle});
  // The comparison is exact, so the loop relies on MoveAtSpeed landing on the target itself;
  // Resize does too.
  while (angle != target) {
    co_await EndOfFrame();
    angle = MoveAtSpeed(angle, target, kTurnSpeed);
    card->SetRotation({.y = angle});
  }
}

Routine Resize(Ref<Node> panel, float scale, float target) {
  panel->SetScale(scale);
  while (scale != target) {
    co_await EndOfFrame();
    scale = MoveAtSpeed(scale, target, kPopSpeed);
    panel->SetScale(scale);
  }
}

}  // namespace

Sprite CardCoverContent::BuiltInBack(int number) {
  return Sprite::Asset("art/backs/" + std::to_string(number) + ".png");
}

void CardCoverContent::ReloadSkin() {
  const int stored = Settings().GetInt("CoverSkin");
  // A stored number outside 0 to kBackCount - 1 falls back to skin 0.
  Choose(stored >= 0 && stored < kBackCount ? stored : 0);
  ShowBack(actualSkin);
}

void CardCoverContent::ClearSprite() {
  if (!actualSprite || actualSkin == 0) return;
  actualSprite = {};
  CardImage->SetSprite({});
}

void CardCoverContent::Choose(int skin) {
  actualSkin = skin;
  UnlocksFrom->SetText(std::to_string(unlockSince.at(skin)));
}

void CardCoverContent::FlipTo(int skin) {
  Choose(skin);
  RestartRoutine(cardAnimation, ChangeCardSkin(skin));
}

void CardCoverContent::ShowBack(int skin) {
  actualSprite = BuiltInBack(skin);
  CardImage->SetSprite(actualSprite);
}

Routine CardCoverContent::ChangeCardSkin(int newskin) {
  co_await Turn(CardImage->GetNode(), 0, kEdgeOn);
  ClearSprite();
  // The swap happens at 90 degrees, where the card is seen from its edge and the change is hidden.
  ShowBack(newskin);
  co_await Turn(CardImage->GetNode(), kEdgeOn, 0);
  co_await Resize(StackPanel, 1, kPopScale);
  co_await Resize(StackPanel, kPopScale, 1);
}

}  // namespace kib
