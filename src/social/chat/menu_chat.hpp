#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "social/chat/chat_feed.hpp"

namespace kib {

class Label;
class Layout;
class Picture;
class TextInput;
class VokGame;

/// The desktop's chat panel: a list of lines above an input. Its static operations are the text rules of every chat.
class MenuChat final : public Component, public ChatFeed {
 public:
  static constexpr int kRowLimit = 17;

  /// Turns text emoticons into sprite tags.
  static std::string EmojiGenerator(std::string input);
  /// The message's first link, if it is whitelisted.
  static std::optional<std::string> GetFamilyAddress(std::string_view content);
  static bool IsFamilyAddress(const std::optional<std::string>& address);
  /// Joins the lobby of an invitation, and opens any other link in the browser.
  static void ChatLinkClicked(const std::string& link);

  MenuChat() : ChatFeed(kRowLimit) {}

  void AddChatItem(const ChatLine& line);
  void ResizeContent();
  void StopLoading() { loadingObject->SetActive(false); }
  void TurnOnTempLock();
  void TempLockedClicked() { TellOfLock(); }
  void Banned(const std::string& unban, bool showTitle);
  /// Sends the input, as the Return key does.
  void ToggleEmojis();

  /// Both views show, and both senders write to, the lobby's chat in place of the public one.
  static inline bool LobbyMode = false;

  /// The lines accepted since the menu was loaded.
  int Messages = 0;

  Template chatItem;
  Ref<Layout> vertLayout;
  Ref<Node> loadingObject;
  /// Its parent is the whole input row.
  Ref<Node> InputContent;
  Ref<Node> BannedContent;
  Ref<Node> BannedTitle;
  Ref<Label> BannedText;
  Ref<Node> TempLockedObject;
  Ref<Node> PollButton;
  Ref<Label> PollCountText;
  Ref<TextInput> chatTextInput;
  Ref<Label> SaySomethingNiceText;
  /// The first is the background of the lines that tell of an arrival.
  std::array<Color, 1> LobbyFilterColors;

 private:
  void Step() override { DrainQueues(); }
  void AddRow(const ChatLine& line) override { AddChatItem(line); }

  Routine AssignAvatar(int avatar, Ref<Picture> image);
};

/// Builds the panel on `root`, and points the controller's `chatMenu` and `chatTextInput` at it.
void BuildMenuChat(Node& root, VokGame& game);

}  // namespace kib
