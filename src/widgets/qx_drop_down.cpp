/*
 * `Show` creates a menu, fills it with rows, starts the opening animation and places it at the
 * pointer. The next primary release or Escape makes `Step` mark it as closing and replace that
 * animation with the closing one, which destroys the node at its end. `Clicked` reports nothing
 * once the menu is closing, so a row's click has to arrive before `Step` handles the same release.
 */
#include "widgets/qx_drop_down.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "services/phone_form.hpp"
#include "services/resource_cache.hpp"
#include "theme/layers.hpp"
#include "theme/palette.hpp"
#include "widgets/qx_drop_down_item.hpp"

namespace kib {
namespace {

constexpr float kGapHeight = 15;
constexpr int kMarkerLength = 2;
constexpr float kPhoneScale = 1.5f;
constexpr float kPhoneScaleSpeed = 20;
constexpr float kScaleSpeed = 10;
constexpr float kAlphaSpeed = 3;
constexpr float kMorphSeconds = 1;
constexpr float kEdgeMargin = 16;

Rect ScreenRoom() { return Rect::Around({}, Stage::CanvasSize()).Grown(-kEdgeMargin); }

}  // namespace

void QXDropDown::Show(Node& canvas, ItemClicked itemClicked, const std::vector<std::string>& items) {
  auto& menu = ResourceCache::Create<QXDropDown>("DropDown", canvas);
  menu.GetNode().GetOrAdd<Canvas>().SetOrder(Layer::MessageBox);
  menu.BuildMenu(std::move(itemClicked), items);
  menu.PlaceAt(Input::PointerCanvasPosition());
}

bool QXDropDown::TakesEscape() {
  if (!Input::WasPressed(Key::Escape)) return false;
  return std::ranges::any_of(Stage::FindAll<QXDropDown>(), [](const QXDropDown* menu) {
    return !menu->isclosing_ || menu->escapedAtFrame_ == Stage::Current().FrameCount();
  });
}

void QXDropDown::BuildMenu(ItemClicked itemClicked, const std::vector<std::string>& items) {
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (items[index].empty()) continue;
    // An entry after the first gets a separator above it, while a gap marker in first place adds
    // nothing at all.
    Node* separator = index > 0 ? &SeparatorTemplate.Instantiate(GetNode()) : nullptr;
    if (items[index] != kSeparator) {
      AddRow(items[index]);
    } else if (separator) {
      // The gap is room, not a line: the next separator draws the line.
      FixHeight(*separator, kGapHeight);
      separator->Get<Picture>().SetColor(Palette::Clear);
    }
  }
  clickedaction = std::move(itemClicked);
  // The rows need their layout now: `OpenScale` divides by the menu's size, and `PlaceAt` reads it
  // right after this.
  GetNode().UpdateLayout();
  StartRoutine(Morph(0, 0, OpenScale(), 1));
}

void QXDropDown::AddRow(const std::string& entry) {
  auto& item = RowTemplate.Instantiate<QXDropDownItem>(GetNode());
  auto& button = item.GetNode().Get<Button>();
  item.Menu = this;
  // A leading slash costs the entry two characters, so "/dCopy" shows as "COPY".
  item.ItemText->SetText(ToUpper(entry.starts_with('/') ? Substring(entry, kMarkerLength) : entry));
  button.OnClick.Add(*this, [this, label = item.ItemText] { Clicked(label->Text()); });
  if (entry.starts_with(kDisabled)) {
    button.SetInteractable(false);
    item.SetEnabled(false);
    // A fade, since a colour tag in the entry may replace the label's own colour.
    item.ItemText->GetNode().Add<Fade>(0.5f);
  }
}

void QXDropDown::Clicked(const std::string& text) {
  if (!isclosing_ && clickedaction) clickedaction(text);
}

float QXDropDown::OpenScale() const {
  const Vec2 size = GetNode().Size() * GetNode().Parent().CanvasScale();
  // The tightest limit wins: a menu 1000 high with 800 of room opens at 0.8, even in the phone
  // form.
  return std::min({PhoneForm ? kPhoneScale : 1, ScreenRoom().width / size.x, ScreenRoom().height / size.y});
}

void QXDropDown::PlaceAt(Vec2 canvasPoint) {
  // It hangs to the right of the point and below it; where the screen ends, the pivot moves so that all of it shows.
  const Vec2 size = GetNode().Size() * GetNode().Parent().CanvasScale() * OpenScale();
  const float roomRight = ScreenRoom().Max().x - canvasPoint.x;
  const float roomBelow = canvasPoint.y - ScreenRoom().Min().y;
  // With a width of 300 and 100 of room on the right, the horizontal pivot is 1 - 100 / 300, about
  // 0.67, so 200 of the menu lies left of the point. With a height of 400 and 100 of room below,
  // the vertical pivot is 0.25, which puts 300 above the point. Ample room gives 0 and 1, the
  // plain hang to the right and below.
  GetNode().SetPivot({Clamp01(1 - roomRight / size.x), Clamp01(roomBelow / size.y)});
  GetNode().SetCanvasPosition(canvasPoint);
}

void QXDropDown::Step() {
  // Escape closes it too, and only it: the window that opened it stays until the next Escape.
  if (isclosing_ || !(Input::WasReleased(PointerButton::Primary) || Input::WasPressed(Key::Escape))) return;
  // `TakesEscape` compares this number with the current frame, so a caller that asks later in the
  // same frame still finds the key taken, although the menu is already closing.
  if (Input::WasPressed(Key::Escape)) escapedAtFrame_ = Stage::Current().FrameCount();
  isclosing_ = true;
  Group->TakesHits = false;
  // Left running, the opening animation would go on pulling scale and alpha towards the open state
  // against the closing one.
  StopRoutines();
  StartRoutine(Morph(1, 1, 0, 0));
}

Routine QXDropDown::Morph(float fromScale, float fromAlpha, float scale, float alpha) {
  GetNode().SetScale(fromScale);
  Group->Alpha = fromAlpha;
  for (float elapsed = 0; elapsed <= kMorphSeconds; elapsed += Time::Delta()) {
    GetNode().SetScale(MoveAtSpeed(GetNode().Scale(), {scale, scale}, PhoneForm ? kPhoneScaleSpeed : kScaleSpeed));
    Group->Alpha = MoveAtSpeed(Group->Alpha, alpha, kAlphaSpeed);
    co_await NextFrame();
  }
  // Only the closing call aims at an alpha of 0, so an opened menu stays when its animation ends.
  if (alpha == 0) GetNode().Destroy();
}

}  // namespace kib
