#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.hpp"
#include "net/connection.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class PrivateMessageRow;
class ScrollBar;
class ScrollView;
class TextInput;

/// The player's private messages on three pages: the list, one message to read, and one to write.
class PrivateMessagesWindow final : public Popup {
 public:
  static constexpr int kCharacterLimit = 500;

  static std::string MakeSmallerEmojis(std::string text);

  PrivateMessagesWindow() : Popup(kShowScale) {}

  /// Opens on the writing page when `ReceiverID` is set.
  void Show() override;
  /// Goes back to the list, and from there closes the window.
  void Close() override;
  void ReloadMyMessages();
  void ScrollTop();
  void OpenFriendListClicked();

  void DeleteContentClicked() { MessageDeleteQuestion(LastMessage); }
  void ReplyContentClicked() { Reply(LastMessage); }
  void OptionsContentClicked();

  void OnNewMessageChanged(const std::string& text);
  void SendMessageClicked();

  static constexpr auto& MyMessages = Connection::Inbox;
  /// Whom the next message is for.
  static inline std::optional<std::string> ReceiverID;
  static inline std::optional<std::string> ReceiverName;

  Ref<Label> CaptionText;

  Ref<Node> ListPage;
  Ref<ScrollView> Scroll;
  Template MessageRowTemplate;
  std::vector<Ref<PrivateMessageRow>> CreatedRows;
  Ref<Node> NoContentObject;
  Ref<Label> NoContentCaption;
  Ref<Label> NoContentDescription;
  Ref<Label> OpenFriendListButtonText;

  Ref<Node> MessagePage;
  Ref<Label> MC_SenderName;
  Ref<Label> MC_SenderData;
  Ref<Label> MC_MessageContent;
  Ref<ScrollBar> MessageContentBar;
  Ref<Label> ThisMessageSeemsToBeEmptyText;
  Ref<Label> SincerelyText;
  Ref<Label> OptionsButtonText;

  Ref<Node> SendToPage;
  Ref<Label> YoureWritingToText;
  Ref<Label> SendToButtonText;
  Ref<TextInput> NewMessageInputField;
  Ref<Label> CharacterLimitText;
  Ref<Label> SendButtonText;

 private:
  static constexpr float kShowScale = 1.3f;

  void Start() override;

  void ShowPage(const Node& page);
  void ShowCount();
  void BackToNormalPage();
  void Leave();
  void CreateMessageRow(const PrivateMessagePtr& message);
  void CullRows();

  void LoadMyMessage(const PrivateMessagePtr& message);
  /// Here and on the server.
  static void MarkSeen(PrivateMessage& message);
  void Reply(const PrivateMessagePtr& message);
  void StartWritingMessage();
  void MessageDeleteQuestion(const PrivateMessagePtr& message);
  void Delete(const PrivateMessagePtr& message);

  /// The message last opened or answered.
  PrivateMessagePtr LastMessage;
};

}  // namespace kib
