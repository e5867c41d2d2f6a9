/*
 * Builds the desktop's chat panel and the template for its rows. The components are added before
 * the elements, because Into and Bind tie the elements to their fields and methods. Parts that
 * depend on the line, the player or the state of the chat start hidden or are switched later by
 * MenuChatItem::Paint and the chat itself. At the end the chat and its text input are handed to
 * the game controller, which also hears when the input gains or loses focus.
 */
#include "menu/vok_game.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/menu_chat_item.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// Counts in the bottom padding too. Three rows have two gaps of 5 between them and 25 below, 35 in
// all, which is 3 * 5 + 20.
constexpr float kRowGap = 5;
/// With the gaps between the rows, the list is 20 units higher than its rows and a gap for each.
constexpr Insets kListPadding{.bottom = 20 + kRowGap};
// Shared by the avatar and the tool buttons of a row, and the base of the link button's height.
constexpr float kSmallRound = 44;

kit::Element RowTool(std::string name, std::string_view icon, kit::Tone tone, Action action) {
  return kit::RoundButton(icon, tone, kSmallRound).Named(std::move(name)).OnClick(std::move(action));
}

// Stays hidden until MenuChatItem::PaintLink finds a link to show, fills both labels and adds the
// click handler. The address grows into the width that the caption leaves, and both keep to one
// line.
kit::Element LinkButton(MenuChatItem& item) {
  const kit::Element face = kit::Row({
      kit::Heading().FontSize(TypeScale::Small).OneLine().Into(item.LinkCaption),
      kit::Text().FontSize(TypeScale::Small).Verbatim().RightAligned().OneLine().Grow().Into(item.LinkAddress),
  });
  return kit::ButtonAround(face.Background(Palette::Selected, Metrics::SmallRadius).Pad(Metrics::Gap, 0))
      .Named("Link")
      .Height(kSmallRound + Metrics::SmallGap)
      .Clickable()
      .Into(item.LinkButton)
      .Hidden();
}

// Serves as the template's builder, so it makes the parts without any content; MenuChatItem::Paint
// fills them in.
void BuildRow(Node& root) {
  auto& item = root.Add<MenuChatItem>();
  // The avatar has a click of its own, which mentions the writer, while a click on the row itself
  // asks for the writer's profile. The whole group is one node, so that Paint can hide it for a
  // system line.
  const kit::Element name = kit::Row({
      kit::Avatar(kSmallRound).Into(item.Avatar).Named("Mention").OnClick(Bind(item, &MenuChatItem::MentionClicked)),
      kit::Heading().FontSize(TypeScale::Hint).OneLine().Grow().Into(item.NameText),
      kit::Spacer(Metrics::WideGap),
  });
  // Paint shows these tools to admins and hides them from others, through the AdminGroup they are
  // bound to.
  const kit::Element tools = kit::Row({
      RowTool("Manage", "build", kit::Tone::Quiet, Bind(item, &MenuChatItem::ManageClicked)),
      RowTool("Delete", "delete", kit::Tone::Danger, Bind(item, &MenuChatItem::DeleteClicked)),
  });
  // The column's own background is the picture that Paint colours and PopIn flashes, so the white
  // given here is just a start. The flag is anchored to the corner.
  kit::Apply(root, kit::Column({
                                   name.Gap(Metrics::SmallGap).Into(item.NameGroup),
                                   kit::Text().FontSize(TypeScale::Hint).Into(item.MessageText),
                                   LinkButton(item),
                                   tools.Gap(Metrics::SmallGap).AlignX(Align::End).Into(item.AdminGroup),
                                   kit::Icon("flag", 28).At(Anchor::TopRight, {-12, -16}).Into(item.PinIcon),
                               })
                       .Background(Palette::White, Metrics::SmallRadius)
                       .Into(item.Background)
                       .Pad(Metrics::Gap, 12)
                       .Gap(Metrics::SmallGap)
                       .OnStillClick(Bind(item, &MenuChatItem::Clicked)));
}

// The input and the notice of a ban lie in the same place, and the notice starts hidden. Each is
// bound as a whole, so that one can be swapped for the other.
kit::Element InputRow(MenuChat& chat) {
  const kit::Element input = kit::Row({
      kit::Field().Height(Metrics::Target).Named("ChatInput").Into(chat.chatTextInput),
      kit::RoundButton("send", kit::Tone::Main, Metrics::Target)
          .Named("Send")
          .OnClick(Bind(chat, &MenuChat::ToggleEmojis)),
  });
  const kit::Element ban = kit::Column({
      kit::Heading(Tr("WW_BANNED_TITLE")).Tint(Palette::Alert).Centered().OneLine().Into(chat.BannedTitle),
      kit::Hint().Centered().OneLine().Into(chat.BannedText),
  });
  return kit::Overlay(
      {input.Gap(Metrics::SmallGap).Into(chat.InputContent), ban.Gap(0).Hidden().Into(chat.BannedContent)});
}

}  // namespace

void BuildMenuChat(Node& root, VokGame& game) {
  auto& chat = root.Add<MenuChat>();
  chat.chatItem = Template("ChatItem", BuildRow);
  chat.LobbyFilterColors = {Palette::Cream};

  // The count is a child of the button, so it is hidden along with it.
  const kit::Element poll =
      kit::RoundButton("how_to_vote", kit::Tone::Selected, Metrics::Target)
          .Named("ChatPoll")
          .OnClick(Bind(game, &VokGame::PollButtonClicked))
          .Children({kit::Badge().At(Anchor::TopRight, {Metrics::Gap, Metrics::SmallGap}).Into(chat.PollCountText)});
  const kit::Element lines = kit::List().Gap(kRowGap).Pad(kListPadding).Into(chat.vertLayout);
  const kit::Element panel = kit::Panel({
      kit::Row({kit::Heading(Tr("CHAT_TITLE")).Grow(), poll.Hidden().Into(chat.PollButton)}),
      lines.ContentInto(chat.ChatContainer),
      InputRow(chat),
      kit::SmallButton(Tr("CHAT_LOCKED"), kit::Tone::Quiet, "lock")
          .OnClick(Bind(chat, &MenuChat::TempLockedClicked))
          .Hidden()
          .Into(chat.TempLockedObject),
      kit::Spinner().At(Anchor::Center).Into(chat.loadingObject),
  });
  kit::Add(root, panel.Pad(Metrics::ScreenMargin, Metrics::WideGap).Fill());

  // Reads through the reference that InputRow bound, so it must come after the panel is built. It
  // keeps the first placeholder, the one to return to after another text has stood there.
  chat.SaySomethingNiceText = chat.chatTextInput->Placeholder;
  chat.chatTextInput->OnFocused.Add(Bind(game, &VokGame::ChatSelect));
  chat.chatTextInput->OnBlurred.Add(Bind(game, &VokGame::ChatDeselect));
  game.chatMenu = chat;
  game.chatTextInput = chat.chatTextInput;
}

}  // namespace kib
