/*
 * Colours the chosen stars, opens the store page and closes the rating window, with both Escape
 * and the later button ending in Leave.
 */
#include "menu/feedback/rate_window.hpp"

#include "engine/scene/input.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr Color kLitStar = Color::Hex(0xfff200);

void StopAsking() { Settings().SetInt("Rated", 1); }

}  // namespace

void RateWindow::Rate(int stars) {
  // Rate(3) lights positions 0 to 2 and turns 3 and 4 white, so a lower choice undoes a higher
  // one.
  for (int index = 0; const Ref<Picture>& star : Stars) star->SetColor(index++ < stars ? kLitStar : Palette::White);
}

void RateWindow::RateClicked() {
  StopAsking();
  Connection::OpenPopUp(Config().storePage);
}

void RateWindow::LaterClicked() {
  StopAsking();
  Leave();
}

void RateWindow::Step() {
  if (Input::WasPressed(Key::Escape)) Leave();
}

void RateWindow::Leave() {
  mainMenu->SetActive(true);
  GetNode().Destroy();
}

}  // namespace kib
