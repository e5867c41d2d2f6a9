#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/layering.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"

namespace kib {

class Label;

/// The modal dialog: a caption, a message, up to two standard buttons and any number of appended ones.
/// Its texts are translated already. Several can be open at once, the newest in front.
class MessageBox : public Component {
 public:
  /// A button without a label is hidden.
  using ButtonLabel = std::optional<std::string>;

  /// A box that is in place but not yet filled, and that no button closes.
  static MessageBox& Create();
  /// A box with one button, which closes it.
  static MessageBox& Show(const std::string& caption, const std::string& message, const ButtonLabel& confirm);
  /// Either button closes the box, and then gives the answer.
  static MessageBox& ShowSimpleQuestion(const std::string& caption, const std::string& message, const ButtonLabel& yes,
                                        const ButtonLabel& no, std::function<void(bool)> onAnswer = {});
  /// Also true for a box that is fading out.
  static bool Exists();
  /// The box in front offers no button, so Escape, the way out of it, is its own.
  static bool FrontOffersNoButton();

  /// Does nothing on a box that is closing.
  void ShowMessage(const std::string& caption, const std::string& message, const ButtonLabel& yes,
                   const ButtonLabel& no);
  /// `color` is an HTML colour.
  Button& AppendButton(const std::string& label, const std::string& color);
  /// Of the two standard buttons.
  void RemoveListeners();
  /// Fades the box out, once. From now on it takes no presses.
  void Destroy();
  bool IsClosing() const { return destroyed; }

  Event<> AnyButtonClicked;

  Ref<Label> Caption;
  Ref<Label> Message;
  Ref<Button> YesButton;
  Ref<Button> NoButton;
  Ref<Fade> Group;
  Template ButtonTemplate;

 private:
  static constexpr float kButtonsScaleUp = 1.2f;

  void Start() override;

  Node& ButtonRow() const { return YesButton->GetNode().Parent(); }
  /// Widens the panel until every button has room for its label on one line.
  void FitToButtons();
  void Place();
  void AnnounceClicksOf(Button& button);
  Routine ShowAnimation(float targetAlpha);

  RoutineHandle fade_;
  bool destroyed = false;
};

}  // namespace kib
