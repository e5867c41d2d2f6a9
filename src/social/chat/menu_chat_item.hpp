#pragma once

#include <string>

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Button;
class Label;
class Picture;
struct ChatLine;

/// One row of the desktop's chat panel.
class MenuChatItem final : public Component {
 public:
  /// `arrivalColor` is the background of a line that tells of a new lobby or member.
  void Paint(const ChatLine& line, Color arrivalColor);
  /// Grows the row from nothing, and lets a flash of colour die away.
  void PopIn();

  void Clicked();
  void MentionClicked();
  void DeleteClicked();
  void ManageClicked();

  Ref<Picture> Background;
  Ref<Node> NameGroup;
  Ref<Picture> Avatar;
  Ref<Label> NameText;
  Ref<Label> MessageText;
  Ref<Picture> PinIcon;
  Ref<Node> AdminGroup;
  Ref<Button> LinkButton;
  Ref<Label> LinkCaption;
  Ref<Label> LinkAddress;

 private:
  void OnHidden() override { Settle(); }

  void PaintLink(const std::string& link);
  Routine ChatItemShow();
  void Settle();

  std::string messageId_;
  std::string playerId_;
  std::string nickName_;
  Color restColor_;
};

}  // namespace kib
