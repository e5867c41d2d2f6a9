#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Label;
class Picture;

/// One row of the presets window, which fills it and answers its buttons.
class PresetRow final : public Component {
 public:
  std::string Id;
  /// The name that the row was made with; a rename changes only the label.
  std::string Name;
  int ColorNumber = 0;

  Ref<Label> NameText;
  Ref<Label> DetailsText;
  Ref<Button> LoadButton;
  Ref<Button> DeleteButton;
  Ref<Button> RenameButton;
  Ref<Button> ColorButton;
  Ref<Picture> ColorImage;
};

}  // namespace kib
