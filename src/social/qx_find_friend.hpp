#pragma once

#include <string>
#include <string_view>

#include "engine/scene/template.hpp"
#include "widgets/ui_window.hpp"

namespace kib {

class Label;
class QXButton;
class RJMMessage;
class ScrollView;
class TextInput;

/// Shows the player's own friend code, and searches for other players by name or code.
class QXFindFriend final : public UIWindow {
 public:
  void ShowWindow() override { Show(); }
  void CloseWindow() override { Close(); }
  void Show();
  void Close();
  void AnimationOnClose();
  void ScrollTop();

  void SearchClicked();
  void BackFromSearchClicked();
  /// Takes the "FindFriend" reply with its cursor on the count.
  void SearchResultsReceived(RJMMessage& message);
  /// False for a broken record.
  bool CreateFoundFriendRow(std::string_view record);
  void ClearFoundFriendRows();

  bool isClosing = false;

  Ref<Label> CaptionText;
  Ref<Node> SearchContent;
  Ref<Label> MyFriendCodeTitleText;
  Ref<Label> MyFriendCodeText;
  Ref<Label> DescriptionTitleText;
  Ref<TextInput> SearchForField;
  Ref<Label> SearchPlaceholderText;
  Ref<QXButton> SearchButton;
  Ref<Node> FoundScrollContent;
  Ref<ScrollView> FoundFriendsScroll;
  Ref<QXButton> BackButton;
  Template RowTemplate;

 private:
  void Start() override;
  void Step() override;

  void ShowResultsPage(bool results);

  std::string lastAddedPlayerId;
};

}  // namespace kib
