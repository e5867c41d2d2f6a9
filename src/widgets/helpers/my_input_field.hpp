#pragma once

#include "engine/ui/text_input.hpp"

namespace kib {

/// The engine's text field under the game's own name.
class MyInputField final : public TextInput {
 public:
  using TextInput::TextInput;
};

}  // namespace kib
