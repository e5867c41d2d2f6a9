#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// Greets a returning player, and offers to play, to edit the profile and to copy or replace the player key.
class WelcomeWindow final : public Component {
 public:
  void Show();
  void FillInfo();
  void Play();
  void Change();
  void LostAccountClicked();

  void AssignClicked();
  void Assign_BackClicked();
  void Assign_Success();

  /// The key is masked unless the player presses on it.
  void ShowKey(bool inTheClear);
  void CopyKeyClick();
  void CopyKeyEnter();
  void CopyKeyLeave();

  Ref<Node> Panel;
  Ref<Label> NickText;
  Ref<Picture> Avatar;
  Ref<Label> PlayerKeyText;
  Ref<Label> PlayerKeyCaptionText;
  Ref<Label> CopyText;
  Ref<Label> LoginAndPassInOne;
  Ref<Label> ChangeNickOrAvatarText;
  Ref<Label> RecoverAccountText;
  Ref<Label> LostAccountText;
  Ref<Node> assignWindow;

 private:
  void Start() override;
  void Step() override;
};

/// Dots in the place of a player key, as many whatever its length.
inline constexpr char kMaskedKey[] = "••••••••••••••••";

/// Adds the window and, beside it, its key window; both are inactive.
WelcomeWindow& AddWelcomeWindow(Node& canvas);

}  // namespace kib
