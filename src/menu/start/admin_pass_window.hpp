#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class TextInput;

/// The hidden panel in which an administrator stores the pass that travels with the login and the chat.
class AdminPassWindow final : public Component {
 public:
  void TextChanged();
  void Close() { GetNode().Destroy(); }

  Ref<TextInput> InputField;
};

}  // namespace kib
