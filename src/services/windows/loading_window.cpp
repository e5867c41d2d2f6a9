/*
 * Shows a waiting window with a spinner and moving dots, and closes it on request or after a
 * time-out. `Opened` decides what a fade does at its end: an open window stays, a closed one is
 * destroyed. `Connection` opens the windows and keeps the tracked ones in `loadingScreens`, so
 * that one call can close them together. The cancelable kind is not in that list.
 */
#include "services/windows/loading_window.hpp"

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"

namespace kib {
namespace {

constexpr float kFadeSpeed = 3;
constexpr float kDegreesPerSecond = 20;
constexpr float kSecondsPerDot = 0.3f;
constexpr std::size_t kMostDots = 3;

LoadingWindow& Open(const std::string& templateName, const std::string& caption) {
  auto& window = ResourceCache::Create<LoadingWindow>(templateName, Stage::Get("Canvas"));
  window.ShowLoading(caption);
  return window;
}

}  // namespace

void LoadingWindow::ShowLoading(const std::string& newCaption) {
  caption = newCaption;
  // `FadeBetween` reads this flag to allow input and to decide whether to destroy the node, so it
  // is set before the routine starts.
  Opened = true;
  captionText->SetText(caption);
  RestartRoutine(actualAnimation, FadeBetween(0, 1));
}

void LoadingWindow::HideLoading() {
  Opened = false;
  // `Step` may still run during the fade-out; with 0 here the time-out cannot fire in that time.
  Timeout = 0;
  RestartRoutine(actualAnimation, FadeBetween(1, 0));
}

void LoadingWindow::Step() {
  spinObject->SetAngle(spinObject->Angle() + kDegreesPerSecond * Time::Delta());
  StepDots();
  StepTimeout();
}

void LoadingWindow::StepDots() {
  loadingTick += Time::Delta();
  if (loadingTick < kSecondsPerDot) return;
  loadingTick = 0;
  // The count runs 1, 2, 3 and then 1 again: with three dots, 3 % 3 + 1 is 1. The caption has no
  // dots for the first 0.3 seconds.
  loadingDots.assign(loadingDots.size() % kMostDots + 1, '.');
  captionText->SetText(caption + loadingDots);
}

void LoadingWindow::StepTimeout() {
  if (Timeout <= 0) return;
  elapsedTime += Time::Delta();
  if (elapsedTime <= Timeout) return;
  // The action is optional; without one the window just closes.
  if (timeoutAction) Guard(timeoutAction);
  HideLoading();
}

Routine LoadingWindow::FadeBetween(float from, float to) {
  auto& fade = GetNode().Get<Fade>();
  fade.Interactable = Opened;
  // The fade begins at `from`, whatever the opacity was, and a full one takes about a third of a
  // second.
  for (fade.Alpha = from; fade.Alpha != to; fade.Alpha = MoveAtSpeed(fade.Alpha, to, kFadeSpeed)) co_await NextFrame();
  if (!Opened) GetNode().Destroy();
}

LoadingWindow& Connection::ShowLoading(const std::string& caption, bool track, int timeout, Action timeoutAction) {
  LoadingWindow& window = Open("LoadingWindow", caption);
  window.timeoutAction = std::move(timeoutAction);
  window.Timeout = static_cast<float>(timeout);
  if (track) loadingScreens.emplace_back(window);
  return window;
}

LoadingWindow& Connection::ShowCancelableLoading(const std::string& name, const std::string& caption,
                                                 const std::string& description) {
  // The caller has to close this window through the returned reference unless the player cancels
  // it.
  LoadingWindow& window = Open("CancelableLoadingWindow", caption);
  window.descriptionText->SetText(ToUpper(description));
  window.GetNode().SetName(name);
  return window;
}

void Connection::HideLoading() {
  // The list is emptied before the loop, so a window tracked meanwhile goes into a fresh list.
  // Windows that are gone or already closing are skipped, since hiding one again would restart its
  // fade from full opacity.
  for (const Ref<LoadingWindow>& window : std::exchange(loadingScreens, {})) {
    if (window && window->Opened) window->HideLoading();
  }
}

}  // namespace kib
