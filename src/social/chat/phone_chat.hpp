#pragma once

#include <memory>
#include <string>

#include "social/chat/chat_feed.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class ScrollView;
class VokGame;
struct KeyboardEntry;

/// The menu's chat window. The lines that arrive while it is closed, or for the other mode, count as unread.
class PhoneChat final : public Popup, public ChatFeed {
 public:
  static constexpr int kRowLimit = 20;

  PhoneChat() : Popup(1, WhenClosed::Deactivate), ChatFeed(kRowLimit) {}

  void Show() override;
  void TranslateLayout();
  void ScrollTop();
  void NewMessageClicked();
  void ToggleLobbyModeClicked();
  void TurnOnTempLocked();
  void TempLockedClicked() { TellOfLock(); }

  void CreateChatRow(const ChatLine& line);
  void DeleteMessage(const std::string& id);
  void DeleteAllMessagesFromPlayer(int dbId);
  int GetUnreadMessagesInTotal() const { return actions.UnreadLines() + privateActions.UnreadLines(); }

  Template ChatItemPrefab;
  Ref<ScrollView> Scroll;
  Ref<Label> CaptionText;
  Ref<Label> WriteNewMessageText;
  Ref<Node> SendButton;
  Ref<Node> TempLockedObject;
  Ref<Label> BannedUntilText;
  /// Stands in the list while it has no rows.
  Ref<Node> NothingSaid;
  /// The unread counts on the menu's chat button and on the mode switch; their parents are the badges.
  Ref<Label> MessageCounterText;
  Ref<Label> SwitcherMessageCounterText;

 private:
  void OnShown() override;
  void OnHidden() override { keyboard.reset(); }
  void Step() override;
  void AddRow(const ChatLine& line) override { CreateChatRow(line); }

  std::shared_ptr<KeyboardEntry> keyboard;
};

/// Adds the closed window as the controller's `phoneChatMenu`. The main menu must be there.
void AddPhoneChat(Node& canvas, VokGame& game);

}  // namespace kib
