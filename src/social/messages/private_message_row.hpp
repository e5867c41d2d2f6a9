#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Label;
class Picture;

/// One message in the list of the private messages window.
class PrivateMessageRow final : public Component {
 public:
  /// "new", which also blinks, "unseen" or "seen"; anything else shows no mark.
  void SetMarkState(std::string_view state);
  /// Off the screen the row draws only its placeholder.
  void Cull();
  void AvatarClicked();

  bool Blink = false;
  /// Whose profile the avatar opens.
  std::string PlayerID;

  Ref<Picture> RowImage;
  Ref<Picture> AvatarSprite;
  Ref<Label> Caption;
  Ref<Label> SenderText;
  Ref<Label> DateText;
  Ref<Button> DeleteButton;
  Ref<Button> MainButton;
  Ref<Button> ReplyButton;
  Ref<Node> NewMark;
  Ref<Node> UnseenMark;
  Ref<Node> SeenMark;
  Ref<Node> MainContentTransform;
  Ref<Node> FakeContentTransform;

 private:
  void Start() override { MyTransform = GetNode(); }
  void Step() override;

  Ref<Node> MyTransform;
};

}  // namespace kib
