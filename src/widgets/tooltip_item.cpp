/*
 * Runs the scene's tooltip through the static `Instance`, which `Start` sets. `Show` therefore
 * needs a started tooltip, while `Hide` does nothing without one. Both restart the same fade
 * routine, so the latest call takes over from a fade under way.
 */
#include "widgets/tooltip_item.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"

namespace kib {
namespace {

constexpr Vec2 kFromPointer{190, 0};
constexpr float kFadeSpeed = 5;
constexpr float kFadeSeconds = 1;

}  // namespace

void TooltipItem::Show(const std::string& caption, const std::string& message) {
  TooltipItem& tooltip = *Instance;
  tooltip.Caption->SetText(ToUpper(caption));
  tooltip.Message->SetText(ToUpper(message));
  tooltip.SetActive(true);
  tooltip.GetNode().BringToFront();
  // Places the tooltip at the pointer right away, so that it does not first appear where it was
  // last shown.
  tooltip.Step();
  tooltip.RestartRoutine(tooltip.fade_, tooltip.FadeTo(1));
}

void TooltipItem::Hide() {
  if (Instance && Instance->IsActive()) Instance->RestartRoutine(Instance->fade_, Instance->FadeTo(0));
}

void TooltipItem::Start() {
  Instance = this;
  SetActive(false);
}

void TooltipItem::Step() { GetNode().SetCanvasPosition(Input::PointerCanvasPosition() + kFromPointer); }

Routine TooltipItem::FadeTo(float target) {
  const Ref<Fade> group = GetNode().Get<Fade>();
  // A fade starts from the opposite end, whatever alpha an interrupted one had reached.
  group->Alpha = 1 - target;
  for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
    group->Alpha = MoveAtSpeed(group->Alpha, target, kFadeSpeed);
    co_await NextFrame();
  }
  group->Alpha = target;
  // Only a finished fade-out deactivates the tooltip.
  if (target == 0) SetActive(false);
}

}  // namespace kib
