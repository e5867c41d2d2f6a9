/*
 * Opens and closes the colour window with two clips, and sends the chosen colour before closing.
 */
#include "match/qx_color_chooser.hpp"

#include "engine/animation/animator.hpp"
#include "net/connection.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kScaleUp = 1.5f;

}  // namespace

void QXColorChooser::Open() {
  SetActive(true);
  GetNode().SetScale(kit::IsScaleUpEnabled() ? kScaleUp : 1);
  isclosing = false;
  GetNode().Get<Animator>().Play(kShowClip);
}

void QXColorChooser::Close() {
  // A second Close while the clip runs does nothing, so the clip isn't started over.
  if (!std::exchange(isclosing, true)) GetNode().Get<Animator>().Play(kCloseClip);
}

void QXColorChooser::OnClose() {
  // Open clears the flag, so a close clip that ends late can't hide a reopened window.
  if (isclosing) SetActive(false);
}

void QXColorChooser::ColorChosen(const std::string& color) {
  Connection::Send("ColorChoose", color);
  Close();
}

}  // namespace kib
