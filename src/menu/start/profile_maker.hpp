#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Label;
class ScrollView;
class TextInput;

/// Asks for a nickname and then an avatar, and starts the registration or the change of the stored profile.
class ProfileMaker final : public Component {
 public:
  void Prepare();
  void NickNameConfirmed();
  void BackToNickName() { ShowStep(false); }
  void CreateAvatarItem(int avatar);
  void AvatarItemClicked(int avatar);
  void RegisterProfile();
  /// Frees the pictures of the grid.
  void Clear();

  Ref<Label> WindowTitle;
  Ref<Node> Step1;
  Ref<TextInput> nickNameField;
  Ref<Label> ContinueText;
  Ref<Node> Step2;
  Ref<ScrollView> AvatarList;
  Ref<Node> AvatarsContent;
  /// A button with one picture.
  Template AvatarListTemplate;

 private:
  void Start() override;
  void Step() override;
  void ShowStep(bool avatars);

  std::string chosenName = "Unnamed";
  int chosenAvatar = -1;
};

/// Adds the inactive profile maker.
ProfileMaker& AddProfileMaker(Node& canvas);

}  // namespace kib
