/*
 * Builds the overlays that lie over the match: chat log, reaction strip, typed chat, spectator
 * list and card info bar. Each public function returns a hidden, named element that carries a
 * build step. That step adds the overlay's component to the node, describes its widgets and ties
 * them to the component's fields with Into. From then on the component shows, fills and hides
 * itself, so the names of nodes and the order of bound rows are part of what it relies on.
 */
#include "table/overlays/overlay_views.hpp"

#include "table/bars/bar_pictures.hpp"
#include "table/overlays/card_info_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/overlays/in_game_reactions_dialog.hpp"
#include "table/overlays/whos_watching_dialog.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

// The log lies between the upper hands, with the reward bubbles on their cards, and the laid cards, where no seat has
// anything.
constexpr Vec2 kLogSize{640, 200};
constexpr Vec2 kLogOffset{0, -206};

constexpr float kReactionSize = 80;
// Counts one gap for each button, so the strip is a gap wider than the buttons with the spaces
// between them.
constexpr float kReactionsWidth = BarPictures::kReactionCount * (kReactionSize + Metrics::SmallGap);
/// Beside the buttons in the corner.
constexpr Vec2 kPickerOffset{-232, 12};

constexpr int kLongestLine = 200;
// Typing stands over the other players' hands at the top, between the upper bars, and leaves the own hand free to play.
constexpr float kTypedChatWidth = 700;
// The resting height and the start of the slide: Show moves the panel from 160 to -24, and Hide
// moves it back.
constexpr float kTypedChatHeight = -24;
constexpr float kTypedChatDrop = 160;
constexpr float kTypedChatSeconds = 0.2f;

constexpr float kSpectatorsWidth = 640;
constexpr float kSpectatorHeight = 60;
constexpr float kSpectatorsTitleHeight = 64;
constexpr float kSpectatorsHintHeight = 44;

constexpr float kInfoBarWidth = 1124;
constexpr int kInfoBarSteps = 3;

// The root starts at zero alpha through Faded, and its fade is bound to Group, which the log's
// Step moves towards the wanted strength. AddRow activates the hidden node when a line arrives.
void BuildChatLog(Node& root) {
  auto& log = root.Add<InGameChatWindow>();
  log.RowTemplate = MatchChatRow::MakeTemplate();
  // AddRow takes turns through all but the last colour, so the rows use the first four and
  // Palette::Quiet is left out. A colour added at the end would bring Quiet into the rotation.
  log.ColorVariants = {Palette::RoseShading.bottom, Palette::Selected, Palette::GreenShading.bottom,
                       Palette::BlueShading.bottom, Palette::Quiet};
  const kit::Element rows = kit::Column().Gap(4).Width(kLogSize.x).At(Anchor::Top).Into(log.RowContainer);
  kit::Apply(
      root, kit::Box({rows}).Size(kLogSize.x, kLogSize.y).At(Anchor::Top, kLogOffset).Solid().Faded(0).Into(log.Group));
}

void BuildReactionButton(Node& root) {
  // InGameReactionsDialog looks this node up by the name "Picture" to set the sprite, so the two
  // must be renamed together.
  const kit::Element picture = kit::Image().Named("Picture").Fill(Insets::All(Metrics::SmallGap));
  kit::Apply(root, kit::AnimatedAround(kit::Box({picture})).Size(kReactionSize));
  // Comes after Apply, because the QXButton is only on the root once AnimatedAround has been
  // applied.
  root.Get<QXButton>().HoverScale = {1.2f, 1.2f};
}

void BuildReactionPicker(Node& root) {
  auto& picker = root.Add<InGameReactionsDialog>();
  picker.IconTemplate = Template("Reaction", BuildReactionButton);
  // The strip gives the dialog two handles: the scroll view, whose position it holds at the start,
  // and the content node, into which it puts the buttons.
  const kit::Element strip = kit::Strip()
                                 .Gap(Metrics::SmallGap)
                                 .Size(kReactionsWidth, kReactionSize)
                                 .Into(picker.IconsRect)
                                 .ContentInto(picker.ListContent);
  kit::Apply(root, kit::Pill({strip}).Solid().At(Anchor::BottomRight, kPickerOffset));
}

void BuildTypedChat(Node& root) {
  auto& chat = root.Add<CustomIngameChat>();
  // One handler serves both the send button and the field's own submit event, so both ways of
  // sending act alike.
  const auto submit = Bind(chat, &CustomIngameChat::SubmitMessage);
  const kit::Element line = kit::Row({
      kit::Field(Tr("CUS_CHAT_PLACEHOLDER"), {.limit = kLongestLine}).Into(chat.MessageInput),
      kit::RoundButton("send", kit::Tone::Main).Named("Send").OnClick(submit),
      kit::IconButton("close").Named("Close").OnClick(Bind(chat, &CustomIngameChat::Hide)),
  });
  kit::Apply(root, kit::Panel({line}).Pad(Metrics::WideGap).Width(kTypedChatWidth).At(Anchor::Top).Faded());
  // The field is bound through Into, so it can only be subscribed to once Apply has built it. The
  // lambda drops the text it is given, as SubmitMessage takes no argument.
  chat.MessageInput->OnSubmit.Add(chat, [submit](const std::string&) { submit(); });

  auto& animator = root.Add<Animator>();
  // Show and Hide mirror each other over 0.2 seconds and use the Fade that Faded puts on the root.
  // Hide switches interaction off at its start, so the panel takes no clicks while it fades, and
  // Show switches it on again.
  animator.Define("Show")
      .OnStart([&root] { root.Get<Fade>().Interactable = true; })
      .Alpha(root, {{0, 0}, {kTypedChatSeconds, 1, Ease::Out}})
      .Y(root, {{0, kTypedChatDrop}, {kTypedChatSeconds, kTypedChatHeight, Ease::Out}});
  // OnHide is called at the end and not at the start, so what it does cannot cut the fade short.
  animator.Define("Hide")
      .OnStart([&root] { root.Get<Fade>().Interactable = false; })
      .Alpha(root, {{0, 1}, {kTypedChatSeconds, 0, Ease::In}})
      .Y(root, {{0, kTypedChatHeight}, {kTypedChatSeconds, kTypedChatDrop, Ease::In}})
      .OnEnd(Bind(chat, &CustomIngameChat::OnHide));
}

// "Avatar" and "Name" are given as node names instead of being bound, because each row is a copy
// of the template and the dialog has no fixed field for it.
void BuildSpectatorRow(Node& root) {
  const kit::Element face = kit::Tile({
                                          kit::Avatar(Metrics::IconSize).Named("Avatar"),
                                          kit::Heading().Named("Name").Verbatim().OneLine().Grow(),
                                          kit::Icon("chevron_right", 36).Tint(Palette::Hint),
                                      })
                                .Radius(Metrics::SmallRadius)
                                .Pad(12, 0);
  kit::Apply(root, kit::AnimatedAround(face).Height(kSpectatorHeight));
}

void BuildSpectatorList(Node& root) {
  auto& dialog = root.Add<WhosWatchingDialog>();
  dialog.RowTemplate = Template("Spectator", BuildSpectatorRow);
  // The list starts hidden and shares its place with the spinner. The scroll object and the
  // content that takes the rows are bound separately, so the dialog can show the one and fill the
  // other.
  const kit::Element list =
      kit::List().Gap(Metrics::SmallGap).Hidden().Into(dialog.ScrollObject).ContentInto(dialog.RowContainer);
  // A click on the dimmer closes the window through the same BackgroundClicked handler. The column
  // starts at the fourth of the dialog's heights and is bound as ContentTransform, through which
  // the dialog can reach it.
  kit::Window(root,
              {.width = kSpectatorsWidth,
               .onClose = Bind(dialog, &WhosWatchingDialog::BackgroundClicked),
               .closeOnDimmer = true},
              kit::Column({
                              kit::Title().OneLine().Height(kSpectatorsTitleHeight).Into(dialog.Caption),
                              kit::Hint().OneLine().Height(kSpectatorsHintHeight).Into(dialog.Description),
                              kit::Spacer(Metrics::Gap),
                              kit::Overlay({list, kit::Spinner().Into(dialog.LoadingObject)}).Grow(),
                          })
                  .Gap(0)
                  .Height(WhosWatchingDialog::kHeights[3])
                  .Into(dialog.ContentTransform));
}

void BuildCardInfoBar(Node& root) {
  auto& bar = root.Add<CardInfoBar>();
  const kit::Element names = kit::Column({
                                             kit::Hint().OneLine().Capitals().Into(bar.HeaderText),
                                             kit::Title().OneLine().Tint(Palette::Main).Into(bar.HeaderCardNameText),
                                         })
                                 .Gap(0);
  const kit::Element understood = kit::MainButton(Tr("BTN_UNDERSTOOD"), "check")
                                      .ClickSound()
                                      .OnClick(Bind(bar, &CardInfoBar::UnderstoodClicked))
                                      .Into(bar.UnderstoodButton);
  // Makes three copies of one description, each bound to StepRows in turn, so the rows stand there
  // from top to bottom. Another step needs only a higher kInfoBarSteps here.
  const kit::Elements steps(kInfoBarSteps, kit::Text().Capitals().Into(bar.StepRows));
  // The whole panel starts at zero alpha, with its fade bound to Group, so activating the node
  // alone does not make it visible.
  kit::Apply(root, kit::Panel({kit::Row({names.Grow(), understood}), kit::Well(steps).Gap(0)})
                       .Gap(Metrics::WideGap)
                       .Width(kInfoBarWidth)
                       .At(Anchor::Center)
                       .Faded(0)
                       .Into(bar.Group));
}

// Takes both arguments by value and moves them on, so callers can pass a literal and a plain
// function. The name is set here and not in the build step, which keeps the five views alike.
kit::Element HiddenOverlay(std::string name, kit::Element::Step build) {
  return kit::Element().With(std::move(build)).Named(std::move(name)).Hidden();
}

}  // namespace

kit::Element ChatLogView() { return HiddenOverlay("ChatLog", BuildChatLog); }
kit::Element ReactionPickerView() { return HiddenOverlay("ReactionPicker", BuildReactionPicker); }
kit::Element TypedChatView() { return HiddenOverlay("TypedChat", BuildTypedChat); }
kit::Element SpectatorListView() { return HiddenOverlay("SpectatorList", BuildSpectatorList); }
kit::Element CardInfoBarView() { return HiddenOverlay("CardInfoBar", BuildCardInfoBar); }

}  // namespace kib
