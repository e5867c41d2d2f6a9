/*
 * Puts lines into the desktop's chat panel and switches its input between the open, locked and
 * banned states. A new line is placed and painted at once; if the panel is running, the row also
 * pops in, and a routine updates the layout after a short delay.
 */
#include "social/chat/menu_chat.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/vok_game.hpp"
#include "services/avatars.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/menu_chat_item.hpp"

namespace kib {
namespace {

constexpr double kAvatarDelay = 0.25;

}  // namespace

void MenuChat::AddChatItem(const ChatLine& line) {
  TopMenu::UseAvatar(line.avatar);
  auto& row = PlaceRow(chatItem, line).Get<MenuChatItem>();
  row.Paint(line, LobbyFilterColors[0]);
  if (!IsRunning()) return;

  row.PopIn();
  const bool isCustom = !line.customAvatar.empty();
  if (isCustom) PaintMiniAvatar(*row.Avatar, line.avatar, line.customAvatar);
  // A custom avatar is already painted, so the routine gets no picture and just updates the
  // layout. A built-in one is painted after the delay of 0.25 seconds.
  StartRoutine(AssignAvatar(line.avatar, isCustom ? nullptr : row.Avatar));
}

Routine MenuChat::AssignAvatar(int avatar, Ref<Picture> image) {
  co_await Seconds(kAvatarDelay);
  ResizeContent();
  if (image) PaintMiniAvatar(*image, avatar);
}

void MenuChat::ResizeContent() { vertLayout->GetNode().UpdateLayout(); }

void MenuChat::TurnOnTempLock() {
  TempLockedObject->SetActive(true);
  // Hides the whole input row, whereas `Banned` hides just the content inside it.
  InputContent->Parent().SetActive(false);
}

void MenuChat::Banned(const std::string& unban, bool showTitle) {
  InputContent->SetActive(false);
  BannedContent->SetActive(true);
  BannedTitle->SetActive(showTitle);
  BannedText->SetText(unban);
}

void MenuChat::ToggleEmojis() { VokGame::instance->ChatInputConfirm(); }

}  // namespace kib
