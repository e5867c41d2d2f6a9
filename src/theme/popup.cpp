/*
 * Takes a popup from showing to its end, with `isClosing` letting only one hide clip start per
 * showing.
 */
#include "theme/popup.hpp"

#include "theme/window.hpp"

namespace kib {

void Popup::Show() {
  kit::ScaleUp(GetNode(), scaleUp_);
  isClosing = false;
  kit::PlayShow(GetNode());
}

void Popup::Close() {
  if (!std::exchange(isClosing, true)) kit::PlayHide(GetNode());
}

void Popup::AnimationOnClose() {
  // A `Show` after `Close` clears the flag, and the window must then stay.
  if (!isClosing) return;
  if (whenClosed_ == WhenClosed::Destroy) {
    GetNode().Destroy();
  } else {
    SetActive(false);
  }
}

}  // namespace kib
