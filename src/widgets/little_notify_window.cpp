/*
 * `Show` creates the registered template under the stage root and fills the popup on its first
 * child, switching off the description or the icon when there is none. A primary press then asks
 * the popup to close, and `AnimationOnClose` removes it once `isClosing` is set.
 */
#include "widgets/little_notify_window.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "services/resource_cache.hpp"

namespace kib {
namespace {

constexpr float kCaptionOnlyHeight = 200;

}  // namespace

void LittleNotifyWindow::Show(const std::string& caption, const std::string& description, const Sprite& icon) {
  auto& window = ResourceCache::Create("LittleNotifyWindow", Stage::Root()).Child(0).Get<LittleNotifyWindow>();
  window.CaptionText->SetText(caption);
  window.DescriptionText->SetText(description);
  window.DescriptionText->SetActive(!description.empty());
  window.IconImage->SetActive(static_cast<bool>(icon));
  window.IconImage->SetSprite(icon);
  FixSize(window.IconImage->GetNode(), icon.Size());
  if (description.empty()) {
    FixHeight(*window.WindowTransform, kCaptionOnlyHeight);
    window.WindowTransform->SetAnchoredPosition({});
  }
}

void LittleNotifyWindow::AnimationOnClose() {
  // The popup sits one level below the template's root, so the parent has to go, or its canvas
  // would stay on the stage.
  if (isClosing) GetNode().Parent().Destroy();
}

void LittleNotifyWindow::Step() {
  if (Input::WasPressed(PointerButton::Primary)) Close();
}

}  // namespace kib
