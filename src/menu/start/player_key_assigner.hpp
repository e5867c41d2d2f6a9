#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class TextInput;
class WelcomeWindow;

/// Stores a player key that the player types, and starts the login again with it.
class PlayerKeyAssigner final : public Component {
 public:
  void CheckClicked();
  void BackClicked();

  bool Busy = false;

  Ref<WelcomeWindow> welcomeWindow;
  Ref<TextInput> KeyText;
  Ref<Label> CaptionText;
  Ref<Label> AssignText;
  Ref<Label> CancelText;
};

/// Adds the inactive key window.
PlayerKeyAssigner& AddPlayerKeyAssigner(Node& canvas, WelcomeWindow& owner);

}  // namespace kib
