/*
 * Builds the phone's chat window in its closed state, with a template for the rows, and hands it
 * to the game controller. The elements are bound to the public fields of PhoneChat and
 * PhoneChatItem, whose code later fills, shows and hides them. The shape of the tree matters to
 * that code: PhoneChatItem looks up the button and the label below the link's node, and a button
 * on the name's own node.
 */
#include "engine/scene/stage.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/chat/phone_chat_item.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr Vec2 kWindowSize{1560, 1016};

void BuildRow(Node& root) {
  auto& item = root.Add<PhoneChatItem>();
  // The node that holds the rows, not the row itself. PhoneChatItem takes its widths from it, so
  // the row must already have its parent when this runs.
  item.Content = root.Parent();
  // The name carries a Button component beside its label, because PhoneChatItem::Paint gets it
  // from that node to open the profile.
  const kit::Element texts = kit::Column({
      kit::Heading()
          .FontSize(TypeScale::Button)
          .OneLine()
          .Named("Name")
          .Solid()
          .Attach<Button>()
          .Into(item.NickNameText),
      kit::Text().FontSize(TypeScale::Button).Tint(Palette::Text).Into(item.MessageText),
  });
  // The row around the button is what JoinVisitButton is bound to. PaintLink searches below that
  // node, so the button has to stay a child of it.
  const kit::Element link = kit::Row({kit::SmallButton({}, kit::Tone::Main, "chevron_right").Named("Link")});
  const kit::Element main = kit::Column({texts.Gap(0).Into(item.TextFitter), link.Hidden().Into(item.JoinVisitButton)});
  const kit::Element pin = kit::Icon("flag", 40).At(Anchor::TopRight, {-Metrics::Gap, -Metrics::Gap});
  // PaintBackground replaces the white through Gradient.
  kit::Apply(root, kit::Column({main.Gap(Metrics::SmallGap).Into(item.MainTransform), pin.Into(item.PinnedIcon)})
                       .Background(Palette::White, Metrics::ControlRadius)
                       .Into(item.Gradient)
                       .Pad(0, Metrics::Gap));
}

// The ban's text, the lock and the write button all grow, and the first two start hidden.
// Whichever PhoneChat shows takes the room of the write button, which it hides at the same time.
kit::Element Footer(PhoneChat& chat) {
  const kit::Element unread = kit::Badge().At(Anchor::TopRight, {12, 12}).Into(chat.SwitcherMessageCounterText);
  // The write button is bound twice, as the node to hide and as the label that TranslateLayout
  // words, so it is built without a caption.
  return kit::Row({
      kit::QuietButton(Tr("CHAT_SWITCH"), "swap_horiz")
          .Named("SwitchChat")
          .ClickSound()
          .OnClick(Bind(chat, &PhoneChat::ToggleLobbyModeClicked))
          .Children({unread.Hidden()}),
      kit::Text().Centered().Grow().Hidden().Into(chat.BannedUntilText),
      kit::QuietButton(Tr("CHAT_LOCKED"), "lock")
          .Named("Locked")
          .Grow()
          .OnClick(Bind(chat, &PhoneChat::TempLockedClicked))
          .Hidden()
          .Into(chat.TempLockedObject),
      kit::MainButton({}, "edit")
          .Named("Write")
          .Grow()
          .ClickSound()
          .OnClick(Bind(chat, &PhoneChat::NewMessageClicked))
          .Into(chat.SendButton)
          .Into(chat.WriteNewMessageText),
  });
}

}  // namespace

void AddPhoneChat(Node& canvas, VokGame& game) {
  Stage::Build([&] {
    Node& root = canvas.AddChild("PhoneChat");
    // Made inactive before the component is added, so that the window is not open from the start.
    root.SetActive(false);
    auto& chat = root.Add<PhoneChat>();
    chat.ChatItemPrefab = Template("ChatItem", BuildRow);
    // This count lies on the main menu's button, outside the window, so it can be seen while the
    // window is closed.
    chat.MessageCounterText = game.mainMenu->ChatCounterText;

    const kit::Element title = kit::Row({
        kit::Title().OneLine().Grow().Into(chat.CaptionText),
        kit::IconButton("vertical_align_top").Named("ScrollTop").OnClick(Bind(chat, &PhoneChat::ScrollTop)),
    });
    const kit::Element lines = kit::List().Gap(Metrics::SmallGap).Into(chat.Scroll).ContentInto(chat.ChatContainer);
    // Lies over the empty list; PhoneChat switches it on and off by whether there are rows.
    const kit::Element quiet = kit::Column({
        kit::Emoji("💬", 140),
        kit::Heading(Tr("CHAT_NOTHING_SAID_CAPTION")).FontSize(TypeScale::Large).Centered(),
        kit::Hint(Tr("CHAT_NOTHING_SAID_DESCRIPTION")).Centered(),
    });
    kit::Window(root, {.width = kWindowSize.x, .height = kWindowSize.y, .title = title},
                kit::Column({kit::Overlay({lines, quiet.AlignY(Align::Center).Hidden().Into(chat.NothingSaid)}).Grow(),
                             Footer(chat)})
                    .Gap(Metrics::WideGap));
    game.phoneChatMenu = chat;
  });
}

}  // namespace kib
