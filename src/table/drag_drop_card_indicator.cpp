/*
 * Blends the zone's fill towards FullColor while a card is attached and towards EmptyColor
 * otherwise.
 */
#include "table/drag_drop_card_indicator.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "services/translator.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr float kColorSpeed = 10;

}  // namespace

void DragDropCardIndicator::CardEntered(QXCard& card) { AttachedCard = card; }

void DragDropCardIndicator::Start() {
  // `Rect` is static, so it refers to the zone that started last.
  Rect = GetNode();
  CaptionText->SetText(Translator::Get("DRAGDROP_CAPTION"));
}

void DragDropCardIndicator::Step() {
  FillImage->SetColor(Approach(FillImage->GetColor(), AttachedCard ? FullColor : EmptyColor, kColorSpeed));
}

}  // namespace kib
