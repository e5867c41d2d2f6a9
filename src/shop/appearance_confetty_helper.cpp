#include "shop/appearance_confetty_helper.hpp"

#include "engine/animation/particle_emitter.hpp"
#include "engine/scene/template.hpp"

namespace kib {

void AppearanceConfettyHelper::Show(const Template& effect) {
  Node& screen = GetNode().AddChild("Miniature");
  screen.SetSize({GetNode().Size().x / scale.x, GetNode().Size().y / scale.y});
  screen.SetScale(scale);
  screen.SetAnchoredPosition(offset);

  // Only the emitters stay: the rest of an effect keeps them spread over the real screen.
  Node& copy = effect.Instantiate(GetNode());
  while (const auto* emitter = copy.FindBelow<ParticleEmitter>()) emitter->GetNode().SetParent(screen);
  copy.Destroy();
}

}  // namespace kib
