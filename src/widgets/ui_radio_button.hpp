#pragma once

#include <string>

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Picture;
class SwitchView;

/// A toggle whose state only its owner sets; a click just reports. It looks like a check box (`kit::CheckBox`,
/// `kit::CheckRow`) or like a switch (`kit::ToggleSwitch`, `kit::SwitchRow`).
class UIRadioButton final : public Component {
 public:
  void ButtonClicked();
  void MakeChecked() { SetChecked(true); }
  void MakeUnchecked() { SetChecked(false); }
  void SetChecked(bool checked);
  void UpdateLayout();

  bool buttonChecked = true;
  /// The lobby property that it stands for.
  std::string itemName;
  /// Whether clicks are reported to the lobby screen.
  bool LobbyButton = true;

  /// The parts of a check box. `hollow` covers all of the face but its rim while unchecked.
  Color fillColor;
  Ref<Picture> face;
  Ref<Node> checkMark;
  Ref<Node> hollow;
  /// Present in their place when it looks like a switch.
  Ref<SwitchView> switchView;

 private:
  void OnShown() override { UpdateLayout(); }
  /// Defined with the lobby screen.
  void ReportToLobby();
};

}  // namespace kib
