/*
 * Fills one row of the desktop's chat from a ChatLine and runs its entrance. Paint must come
 * first: it stores the ids and the name that the click handlers send later, and the resting colour
 * that the entrance fades to. PopIn runs the entrance as a routine, and Settle brings the row to
 * its final look when that routine ends or the row is hidden halfway.
 */
#include "social/chat/menu_chat_item.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
#include "services/player_text.hpp"
#include "services/text_sprites.hpp"
#include "services/translator.hpp"
#include "social/admin_pass.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/chat_text.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/qx_player_profile.hpp"
#include "widgets/chat_bar.hpp"

namespace kib {
namespace {

constexpr Color kFlash = Color::Hex(0xFFD500);
constexpr float kGrowSpeed = 3;
constexpr float kFlashSeconds = 2;
constexpr float kFlashFadePerFrame = 0.02f;
constexpr ChatBar kHighlight{Color::Hex(0x9F4A2C), Color::Hex(0xB45182)};

// Plain news and departures keep their text as it is; other events get an exclamation mark.
std::string Word(const ChatText::SystemLine& news) {
  using enum ChatText::LobbyEvent;
  return news.text + (news.event == None || news.event == Left ? "" : "!");
}

}  // namespace

void MenuChatItem::Paint(const ChatLine& line, Color arrivalColor) {
  messageId_ = line.id;
  playerId_ = line.playerId;
  nickName_ = line.nickName;

  NameText->SetColor(Extensions::ToColor(line.style.NickForeground));
  NameText->SetText((line.gm ? SpriteTag(kAdminSprite) : "") + line.BadgedName() + ":");
  PinIcon->SetActive(line.pinned);
  AdminGroup->SetActive(Connection::IsAdmin);

  // The link is cut from a copy before the text is read as a system line or put in capitals, as
  // after that the address might no longer be found in it.
  std::string message = line.message;
  if (MenuChat::IsFamilyAddress(line.visitLink)) {
    PaintLink(*line.visitLink);
    message = Replace(message, *line.visitLink, "");
  }
  MessageText->SetColor(Extensions::ToColor(line.style.MessageForeground));
  ChatBar bar = ChatBar::Parse(line.style.BackgroundColor);
  if (line.IsSystemLine()) {
    const ChatText::SystemLine news = ChatText::ReadSystemLine(message);
    NameGroup->SetActive(false);
    MessageText->SetText(Word(news));
    if (news.IsArrival()) bar = {arrivalColor};
    // Comes after the arrival colour, so a highlighted line that also tells of an arrival gets the
    // highlight.
    if (line.IsHighlightedSystemLine()) bar = kHighlight;
  } else {
    MessageText->SetText(AsTyped(ToUpper(message)));
  }
  bar.Paint(*Background);
  PinIcon->SetColor(NameText->GetColor());
  // Read back from the picture, so it has to follow the bar's painting; ChatItemShow and Settle
  // return to this colour.
  restColor_ = Background->GetColor();
}

void MenuChatItem::PaintLink(const std::string& link) {
  using enum ChatText::LinkKind;
  const ChatText::LinkKind kind = ChatText::KindOfLink(link);
  LinkButton->SetActive(true);
  // The handler holds its own copy of the link, because the line given to Paint may be gone by the
  // time of the click.
  LinkButton->OnClick.Add([link] { MenuChat::ChatLinkClicked(link); });
  LinkCaption->SetText(ChatText::LinkCaption(kind));
  if (kind == Invitation) {
    LinkAddress->SetText(Translator::Get("TITLE_GAME") + " " + ChatText::InvitationCode(link));
  } else {
    LinkAddress->SetText(kind == CommunityChat ? "TALVANE FEMILY" : link);
  }
}

void MenuChatItem::PopIn() { StartRoutine(ChatItemShow()); }

Routine MenuChatItem::ChatItemShow() {
  Background->SetColor(kFlash);
  // At 3 per second the row needs about a third of a second to grow. The loop ends before a scale
  // of 1 or more is applied, so the full size is set after it.
  for (float scale = 0; scale < 1; scale += Time::Delta() * kGrowSpeed) {
    GetNode().SetScale(scale);
    co_await EndOfFrame();
  }
  GetNode().SetScale(1);
  for (float time = 0; time <= kFlashSeconds; time += Time::Delta()) {
    // Covers 2% of the distance that is left, so the fade slows down and depends on the frame
    // rate. At 60 frames a second, two seconds leave 0.98^120, about 9% of the flash, which Settle
    // then removes.
    Background->SetColor(Lerp(Background->GetColor(), restColor_, kFlashFadePerFrame));
    co_await EndOfFrame();
  }
  Settle();
}

// Also runs from OnHidden, where the growth or the fade may be cut off at any point.
void MenuChatItem::Settle() {
  GetNode().SetScale(1);
  if (Background) Background->SetColor(restColor_);
}

void MenuChatItem::Clicked() {
  QXPlayerProfile::ProfileLoadOrigin = "Chat";
  Connection::RequestSimpleProfile(playerId_);
}

void MenuChatItem::MentionClicked() { VokGame::instance->ChatMention(nickName_); }

void MenuChatItem::DeleteClicked() {
  Connection::Send("DeleteChatMessage", Extensions::ToBase64(messageId_), StoredAdminPass());
}

void MenuChatItem::ManageClicked() {
  Log::Debug("Managing playerid: {}.", playerId_);
  Connection::Send("ManagePlayer", playerId_, StoredAdminPass());
}

}  // namespace kib
