/*
 * Builds the node trees of the private messages window and of one message row, and registers the
 * window as a template. Each builder adds its component first and then lets the kit elements write
 * references into that component's fields through Into, so the component's own code can later fill
 * texts and switch pages. The three pages lie on top of each other in one overlay, and only the
 * list starts visible. No message is read here; the labels that depend on one are built without
 * text.
 */
#include "social/messages/private_message_row.hpp"
#include "social/messages/private_messages_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using Inbox = PrivateMessagesWindow;

constexpr Vec2 kWindowSize{1180, 820};
// The two text lines of 40 each add up to the avatar's 80, which leaves 36 of this height for the
// space above and below.
constexpr float kRowHeight = 116;
constexpr float kAvatarSize = 80;

// Only the avatar gets its click handler here. The reply and delete buttons are merely handed to
// the row, so this function gives them no action.
kit::Element RowContent(PrivateMessageRow& row) {
  // None of the three marks is hidden here, so a freshly built row carries the badge and both
  // ticks until other code chooses among them.
  const kit::Element heading = kit::Row({
      kit::Heading().FontSize(TypeScale::Hint).OneLine().Into(row.SenderText),
      kit::Badge(Tr("PM_NEW")).Into(row.NewMark),
      kit::Icon("done", 32).Tint(Palette::Hint).Into(row.UnseenMark),
      kit::Icon("done_all", 32).Tint(Palette::Good).Into(row.SeenMark),
      kit::Spacer(),
      kit::Hint().FontSize(TypeScale::Small).OneLine().Into(row.DateText),
  });
  const kit::Element preview = kit::Text().Height(40).OneLine().Into(row.Caption).Edit<Label>([](Label& label) {
    label.EditStyle().minSize = 0;
  });
  // The text column is the only part that grows, so it takes the width left by the avatar and
  // pushes the two buttons to the far edge.
  return kit::Row({
      kit::Avatar(kAvatarSize).Into(row.AvatarSprite).OnClick(Bind(row, &PrivateMessageRow::AvatarClicked)),
      kit::Column({heading.Height(40), preview}).Gap(0).Grow(),
      kit::RoundButton("reply", kit::Tone::Selected, Metrics::Target).Named("Reply").Into(row.ReplyButton),
      kit::IconButton("delete").Named("Delete").Into(row.DeleteButton),
  });
}

// Stacks the real content and a placeholder of plain shapes in one box of fixed height with the
// same margins. One can therefore be swapped for the other without moving the rows below.
void BuildRow(Node& root) {
  auto& row = root.Add<PrivateMessageRow>();
  const Insets margins = Insets::Sides(Metrics::WideGap);
  const kit::Element placeholder = kit::Row({
      kit::Circle(Palette::Line, kAvatarSize),
      kit::Shape(Palette::Line, kFullyRound).Height(Metrics::WideGap).Grow(),
  });
  // The button is put on the root, so the row as a whole is a target, while the avatar and the two
  // buttons inside remain targets of their own.
  row.MainButton = root.Add<Button>();
  kit::Apply(root, kit::Box({
                                kit::Shape(Palette::White, Metrics::ControlRadius).Fill().Into(row.RowImage),
                                RowContent(row).Fill(margins).Into(row.MainContentTransform),
                                placeholder.Fill(margins).Hidden().Into(row.FakeContentTransform),
                            })
                       .Background(Palette::Row, Metrics::ControlRadius)
                       .Height(kRowHeight)
                       .Solid());
}

// The notice for an empty inbox shares an overlay with the list and starts hidden, so it takes no
// room from the rows. That overlay grows, which keeps the buttons at the bottom edge.
kit::Element ListPage(Inbox& window) {
  const kit::Element nothing = kit::Column({
      kit::Emoji("📭", 140),
      kit::Heading(Tr("PM_NO_MSGS_CAPTION")).FontSize(TypeScale::Large).Centered().Into(window.NoContentCaption),
      kit::Hint(Tr("PM_NO_MSGS_DESCRIPTION")).Centered().Into(window.NoContentDescription),
  });
  return kit::Column({
      kit::Overlay({
                       kit::List().Gap(Metrics::SmallGap).Into(window.Scroll),
                       nothing.AlignY(Align::Center).Hidden().Into(window.NoContentObject),
                   })
          .Grow(),
      kit::Row({
          kit::SmallButton(Tr("BTN_OPEN_FRIENDLIST"), kit::Tone::Selected, "people")
              .ClickSound()
              .OnClick(Bind(window, &Inbox::OpenFriendListClicked))
              .Into(window.OpenFriendListButtonText),
          kit::Spacer(),
          kit::IconButton("vertical_align_top").Named("ScrollTop").OnClick(Bind(window, &Inbox::ScrollTop)),
      }),
  });
}

// Delete and Reply act on the window's LastMessage, so that has to be set before this page is
// shown. The letter holds both the text and the hint for an empty message, and neither is hidden
// here.
kit::Element ReadingPage(Inbox& window) {
  const kit::Element letter = kit::List({
      kit::Text().Tint(Palette::Text).TopAligned().Into(window.MC_MessageContent),
      kit::Hint(Tr("PM_THIS_MSG_SEEMS_BE_EMPTY")).Centered().Into(window.ThisMessageSeemsToBeEmptyText),
  });
  // The signature stands beside the scrolling letter and not inside it, so a long message scrolls
  // while the sender's name stays in place.
  const kit::Element signature = kit::Row({
      kit::Hint(Tr("PM_SINCERELY")).OneLine().Into(window.SincerelyText),
      kit::Heading().Tint(Palette::Main).OneLine().Into(window.MC_SenderName),
  });
  // The letter hands over its scroll bar here, whereas ListPage takes the scroll view from the
  // same kind of element. The type of the field given to Into decides which.
  return kit::Column({
      kit::Hint().FontSize(TypeScale::Small).OneLine().Into(window.MC_SenderData),
      kit::Well({letter.Into(window.MessageContentBar), signature.AlignX(Align::End)})
          .Pad(Metrics::ScreenMargin)
          .Grow(),
      kit::Row({
          kit::QuietButton(Tr("BTN_SEND_OPTIONS"), "more_horiz")
              .Named("MessageOptions")
              .OnClick(Bind(window, &Inbox::OptionsContentClicked))
              .Into(window.OptionsButtonText),
          kit::Spacer(),
          kit::DangerButton(Tr("BTN_DELETE")).OnClick(Bind(window, &Inbox::DeleteContentClicked)),
          kit::MainButton(Tr("BTN_REPLY"), "reply").OnClick(Bind(window, &Inbox::ReplyContentClicked)),
      }),
  });
}

// The field takes its limit of 500 from the window's constant, so a change there reaches the input
// as well.
kit::Element WritingPage(Inbox& window) {
  return kit::Column({
      kit::Row({
          kit::Hint(Tr("PM_YOURE_WRITING_TO")).OneLine().Into(window.YoureWritingToText),
          kit::Heading().Tint(Palette::Main).OneLine().Grow().Into(window.SendToButtonText),
      }),
      kit::Field(Tr("CHAT_SAY_SMTN_NICE"), {.limit = Inbox::kCharacterLimit, .multiLine = true, .showsSprites = true})
          .Into(window.NewMessageInputField),
      kit::Row({
          kit::Hint().Grow().Into(window.CharacterLimitText),
          kit::MainButton(Tr("BTN_SEND"), "send")
              .ClickSound()
              .OnClick(Bind(window, &Inbox::SendMessageClicked))
              .Into(window.SendButtonText),
      }),
  });
}

void BuildWindow(Node& root) {
  auto& window = root.Add<Inbox>();
  // This only stores the recipe for a row; no row exists until the template is instantiated.
  window.MessageRowTemplate = Template("MessageRow", BuildRow);
  const kit::Element title = kit::Title(Tr("PM_TITLE")).OneLine().Into(window.CaptionText);
  kit::Window(root, {.width = kWindowSize.x, .height = kWindowSize.y, .title = title},
              kit::Overlay({
                  ListPage(window).Into(window.ListPage),
                  ReadingPage(window).Hidden().Into(window.MessagePage),
                  WritingPage(window).Hidden().Into(window.SendToPage),
              }));
  // This has to stay below the kit::Window call, because the reference to the field is filled
  // while that call and its arguments are worked out.
  window.NewMessageInputField->OnChanged.Add(Bind(window, &Inbox::OnNewMessageChanged));
}

// The registered name differs from the class name, and it is this string that a lookup has to use.
const RegisteredTemplate kTemplate("MyMessagesWindow", BuildWindow);

}  // namespace
}  // namespace kib
