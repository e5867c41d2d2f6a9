#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "theme/element.hpp"

namespace kib {

class QXMainMenuButton;

/// The desktop's list of large buttons. It hands the title of a released button to the menu.
class QXMainMenu final : public Component {
 public:
  /// The six titles of the first level, translated.
  static std::vector<std::string> MainTitles();

  void GenerateButtons(const std::vector<std::string>& titles);
  void DestroyButtons();
  QXMainMenuButton& CreateButton(const std::string& title);

  void ButtonEnter(QXMainMenuButton& button);
  void ButtonLeave(QXMainMenuButton& button);
  void ButtonDown(QXMainMenuButton& button);
  void ButtonUp(QXMainMenuButton& button);

  std::vector<Ref<QXMainMenuButton>> Buttons;
  Template ButtonTemplate;
  Ref<Node> ScrollContent;
};

/// An empty list.
kit::Element MainButtonList();

}  // namespace kib
