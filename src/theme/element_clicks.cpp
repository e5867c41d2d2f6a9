/*
 * Makes elements answer the pointer, each modifier building on the simpler one before it. Hit
 * areas and buttons are reused if present, so modifiers can be combined, while click actions add
 * up.
 */
#include "engine/scene/graphic.hpp"
#include "engine/ui/button.hpp"
#include "theme/button_feedback.hpp"
#include "theme/element.hpp"

namespace kib::kit {
namespace {

std::function<void(float)>& PlayClick() {
  static std::function<void(float)> play;
  return play;
}

}  // namespace

Element Element::Solid() const {
  return With([](Node& node) {
    auto* graphic = node.TryGet<Graphic>();
    (graphic ? *graphic : node.Add<HitArea>()).TakesHits = true;
  });
}

Element Element::Clickable() const {
  return Solid().With([](Node& node) {
    node.GetOrAdd<Button>();
    node.GetOrAdd<ButtonFeedback>();
  });
}

Element Element::OnClick(Action action) const { return Clickable().OnStillClick(std::move(action)); }

Element Element::OnStillClick(Action action) const {
  return Solid().With([action = std::move(action)](Node& node) { node.GetOrAdd<Button>().OnClick.Add(action); });
}

Element Element::ClickSound(float pitch) const {
  return OnStillClick([pitch] {
    // Looked up at the click, not at building, so a sound installed later also reaches existing
    // buttons. Without one the click stays silent.
    if (PlayClick()) PlayClick()(pitch);
  });
}

void InstallClickSound(std::function<void(float)> play) { PlayClick() = std::move(play); }

}  // namespace kib::kit
