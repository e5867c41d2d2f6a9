#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/exception_reporter.hpp"

namespace kib {
namespace {

constexpr float kMenuFadeSpeed = 2;

}  // namespace

Routine VokGame::ShowPasswordWindow() {
  ExceptionReporter::Info("ShowPasswordWindow()");
  if (PasswordInputWindow->IsActive()) co_return;
  PasswordInputWindow->SetActive(true);
  PasswordInputWindow->BringToFront();
  RestartRoutine(menuFade_, FadeMenu(1, 0));
}

Routine VokGame::HidePasswordWindow() {
  ExceptionReporter::Info("HidePasswordWindow()");
  PasswordInputWindow->SetActive(false);
  RestartRoutine(menuFade_, FadeMenu(0, 1));
  co_return;
}

Routine VokGame::FadeMenu(float from, float to) {
  const Ref fade = mainMenu->GetNode().GetOrAdd<Fade>();
  fade->Alpha = from;
  while (fade->Alpha != to) {
    co_await EndOfFrame();
    fade->Alpha = MoveAtSpeed(fade->Alpha, to, kMenuFadeSpeed);
  }
}

}  // namespace kib
