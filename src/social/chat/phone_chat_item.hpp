#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
struct ChatLine;

/// One row of the chat window.
class PhoneChatItem final : public Component {
 public:
  void Paint(const ChatLine& line);
  /// Follows the width of `Content`.
  void RefreshWidth();

  /// It is a button too, which opens the writer's profile.
  Ref<Label> NickNameText;
  Ref<Label> MessageText;
  Ref<Node> TextFitter;
  Ref<Node> Content;
  Ref<Node> MainTransform;
  Ref<Node> JoinVisitButton;
  Ref<Node> PinnedIcon;
  /// The row's background.
  Ref<Picture> Gradient;

 private:
  void Step() override { RefreshWidth(); }

  /// Gives the message, without the link where the button says it all.
  std::string PaintLink(const ChatLine& line);
  void PaintBackground(const std::string& background);

  float lastSetWidth = 0;
};

}  // namespace kib
