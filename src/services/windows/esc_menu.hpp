#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

class Fade;
class Label;

/// The four-button menu behind the Escape key: friends, messages, options and leaving. Each button also hides it.
class ESCMenu final : public Component {
 public:
  void Show();
  /// Only the first call counts. The menu is destroyed half a second later, and takes no presses meanwhile.
  void Hide();
  void UpdateMyMessagesCounter();

  void FriendsClicked();
  void MessagesClicked();
  void OptionsClicked();
  void LeaveClicked();

  /// Where the windows that it opens go.
  std::string Origin = "Canvas";
  bool IsHiding = false;

  Ref<Fade> Group;
  Ref<Node> Buttons;
  /// In the order of the four actions.
  std::vector<Ref<Label>> ButtonTexts;
  /// Its first child is the label.
  Ref<Node> MessagesCounter;

 private:
  /// Defined beside the scenes that it leaves.
  static void LeaveScene();

  void Choose(const Action& action);
  Routine Animation(float target);

  RoutineHandle animation_;
};

}  // namespace kib
