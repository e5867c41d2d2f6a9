#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Shows an icon while the pointer is over the own avatar.
class LocalAvatarScript final : public Component {
 public:
  Ref<Node> settingIcon;

 private:
  void OnPointerEnter(const PointerEvent&) override { settingIcon->SetActive(true); }
  void OnPointerExit(const PointerEvent&) override { settingIcon->SetActive(false); }
};

}  // namespace kib
