/*
 * Paints one row of the phone's chat window and keeps its parts as wide as the list allows. Paint
 * picks the colours, lets PaintLink set up the button and shorten the message, and then words the
 * text according to whether it is a system line. Widths are fixed numbers taken from Content, so
 * RefreshWidth runs at the end of Paint and again in every Step.
 */
#include "social/chat/phone_chat_item.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
#include "services/player_text.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/chat_text.hpp"
#include "social/chat/menu_chat.hpp"
#include "theme/palette.hpp"
#include "widgets/chat_bar.hpp"

namespace kib {
namespace {

/// How much narrower than the list each part is.
constexpr float kFitterMargins = 35;
// In a list 1000 wide, the texts are 947, the fitter around them 965 and the main column 950.
constexpr float kTextMargins = 53;
constexpr float kRowMargins = 50;
constexpr int kDaysWithAge = 1;
/// How far the left end of a row of one colour leans to that of every other list's rows.
constexpr float kLeanToRowColor = 0.15f;

/// The translations have the type size of the desktop's panel.
std::string Word(const ChatText::SystemLine& news) {
  using enum ChatText::LobbyEvent;
  // News without an event is left alone. Other news has its size tags raised from 25 to 43, in
  // both spellings of the tag, and gets a full stop unless it tells of a creation.
  if (news.event == None) return news.text;
  return Replace(Replace(news.text, "size=25", "size=43"), "SIZE=25", "size=43") + (news.event == Created ? "" : ".");
}

}  // namespace

void PhoneChatItem::Paint(const ChatLine& line) {
  // White stands for a line without a style of its own, and becomes a dark row with white text.
  const bool isPlain = line.style.BackgroundColor == "#FFFFFF";
  std::string background = isPlain ? "#393D52" : line.style.BackgroundColor;
  const std::string foreground = isPlain ? "#ffffff" : line.style.NickForeground;

  // Goes first, so that the system line is read without the address in it.
  std::string message = PaintLink(line);
  if (line.IsSystemLine()) {
    const ChatText::SystemLine news = ChatText::ReadSystemLine(message);
    message = Word(news);
    if (news.IsArrival()) background = "#D4DC59";
  } else {
    message = AsTyped(ToUpper(message));
  }
  // The two digits after the colour are its opacity: #ffffff becomes #ffffff99, and 0x99 of 0xFF
  // is 60%. The name has the same colour at full strength.
  MessageText->SetText("<color=" + foreground + "99>" + MenuChat::EmojiGenerator(message) + "</color>");

  const std::string age = Props::GetFormattedTimeAgo(line.messageTime, kDaysWithAge);
  // The age is part of this label, so a system line shows none.
  NickNameText->SetActive(!line.IsSystemLine());
  NickNameText->SetText(ToUpper(line.BadgedName()) + " <size=30><color=#FFFFFF50>" + age + "</color></size>");
  NickNameText->SetColor(Extensions::ToColor(foreground));
  NickNameText->GetNode().Get<Button>().OnClick.Add([id = line.playerId] { Connection::RequestSimpleProfile(id); });

  PinnedIcon->SetActive(line.pinned);
  PaintBackground(background);
  RefreshWidth();
}

std::string PhoneChatItem::PaintLink(const ChatLine& line) {
  if (!MenuChat::IsFamilyAddress(line.visitLink)) return line.message;
  const std::string& link = *line.visitLink;
  const ChatText::LinkKind kind = ChatText::KindOfLink(link);
  JoinVisitButton->SetActive(true);
  JoinVisitButton->FindBelow<Button>()->OnClick.Add([link] { MenuChat::ChatLinkClicked(link); });
  JoinVisitButton->FindBelow<Label>()->SetText(ChatText::LinkCaption(kind));
  // An address of the kind Other stays in the text, since the button shows a caption and not the
  // address.
  return kind == ChatText::LinkKind::Other ? line.message : Replace(line.message, link, "");
}

void PhoneChatItem::PaintBackground(const std::string& background) {
  ChatBar bar = ChatBar::Parse(background);
  // Makes a gradient of a single colour: the left end moves 15% of the way to the row colour, so a
  // channel of 100 against 200 becomes 115, and the right end keeps the colour itself. From here
  // on the bar has a right end, which the flag's colour below relies on.
  if (!bar.right) bar = {Lerp(bar.color, Palette::Row, kLeanToRowColor), bar.color};
  bar.Paint(*Gradient);
  // The flag's colour is not the style's to give; it only has to stand out on the row's right end, where it lies.
  PinnedIcon->Get<Graphic>().SetColor(Palette::InkOn(*bar.right));
}

void PhoneChatItem::RefreshWidth() {
  const float width = Content->Size().x;
  // Stores the new width and compares the old one in a single step, so the frames without a change
  // end here. The stored width starts at 0, so nothing is fixed while the list has no width yet.
  if (std::exchange(lastSetWidth, width) == width) return;
  FixWidth(*TextFitter, width - kFitterMargins);
  FixWidth(MessageText->GetNode(), width - kTextMargins);
  FixWidth(NickNameText->GetNode(), width - kTextMargins);
  FixWidth(*MainTransform, width - kRowMargins);
}

}  // namespace kib
