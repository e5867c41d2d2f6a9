/*
 * Runs the blocker notice and decides when it is due. Step drains the bar and then unlocks the
 * button; OkayClicked notes the time, from which NeedBlock counts its quiet period.
 */
#include "menu/adverts/ad_blocked_canvas.hpp"

#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"

namespace kib {
namespace {

constexpr float kQuietSeconds = 30;
constexpr float kEmptyBelow = 0.01f;

}  // namespace

bool AdBlockedCanvas::Exists() { return Stage::Find<AdBlockedCanvas>() != nullptr; }

// The initial -50 makes the notice due from the start: at time 0, 50 is more than 30.
bool AdBlockedCanvas::NeedBlock() { return Time::Now() - LastBlockTime > kQuietSeconds; }

void AdBlockedCanvas::ExecuteAfterBlocker(const Action& action) {
  if (action) action();
}

void AdBlockedCanvas::Gate(const Action& action) {
  if (Connection::AdblockEnabled && NeedBlock()) return ExecuteAfterBlocker(action);
  action();
}

void AdBlockedCanvas::OkayClicked() {
  // Noted before the action runs, so an action that asks NeedBlock already finds the notice not
  // due.
  LastBlockTime = Time::Now();
  if (AfterCloseAction) AfterCloseAction();
  GetNode().Destroy();
}

void AdBlockedCanvas::Step() {
  if (FillImage->FillAmount() < kEmptyBelow) return;
  // A full bar at 0.2 a second takes about five seconds to fall below 0.01.
  FillImage->SetFillAmount(FillImage->FillAmount() - ProgressSpeed * Time::Delta());
  OkayButton->SetInteractable(FillImage->FillAmount() < kEmptyBelow);
}

}  // namespace kib
