#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class TextInput;

/// The field in which the player types a line for the table.
class CustomIngameChat final : public Component {
 public:
  void Show();
  void Hide();
  /// Called at the end of the clip "Hide".
  void OnHide();
  void ClearMessageInput();
  void SubmitMessage();

  bool isOpen = false;
  Ref<TextInput> MessageInput;
  /// With "FullChat", lines go to the general chat and the field stays open.
  std::string Content;

 private:
  void Step() override;
};

}  // namespace kib
