/*
 * Builds the "FastChat" template: a shade over the whole screen, and on it a panel with the phrase
 * list and the button to the typed chat. The builder hands the component its phrases, its row
 * template and the references to its widgets, which Start, Step and the animations then use
 * without a null check.
 */
#include "table/bars/bot_phrases.hpp"
#include "table/overlays/playerbarchat.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr std::string_view kPhrases[] = {
    BotPhrases::kGreeting,   "GOOD LUCK!", "NICE MOVE!", "THANKS!",   "OOPS!", "SORRY!", BotPhrases::kBoast,
    BotPhrases::kImpatience, "SO CLOSE!",  "NOT FAIR!",  "HURRY UP!", "LOL",   "OMG",    "WTH?!",
    BotPhrases::kTaunt,      "GROW UP!",
};

constexpr float kPanelWidth = 640;
constexpr float kPanelPadding = 32;
constexpr float kScreenMargin = 24;
/// Six rows and a half, so that a longer list shows that it goes on.
constexpr float kListHeight = 6.5f * Metrics::Target + 7 * Metrics::SmallGap;

// The text stays empty here; AddChat sets the label and the click handler of each row.
void BuildPhrase(Node& root) { kit::Apply(root, kit::SmallButton({}, kit::Tone::Quiet).OneLine().ClickSound()); }

kit::Element CustomButton(Playerbarchat& chat) {
  const kit::Element face =
      kit::Tile({
                    kit::Icon("keyboard"),
                    kit::Column({
                                    kit::Heading(Tr("CUS_CHAT_TITLE")).OneLine(),
                                    kit::Hint(Tr("CUS_CHAT_CLICKHERETO")).Tint(Palette::SoftText).OneLine(),
                                })
                        .Gap(0)
                        .Grow(),
                })
          .Gap(Metrics::WideGap)
          .Tint(Palette::Selected);
  return kit::AnimatedAround(face, Bind(chat, &Playerbarchat::CustomMessageClicked)).Into(chat.CustomMessageButton);
}

void BuildQuickChat(Node& root) {
  auto& chat = root.Add<Playerbarchat>();
  // The component gets its own copy, so an opener can replace the phrases of one window without
  // touching the table.
  chat.ChatMessages.assign(std::begin(kPhrases), std::end(kPhrases));
  chat.ChatRow = Template("Phrase", BuildPhrase);

  // Two columns put the 16 phrases into 8 rows, more than the list's height shows at once.
  const kit::Element list = kit::GridList({.size = {0, Metrics::Target}, .columns = 2})
                                .Gap(Metrics::SmallGap)
                                .Height(kListHeight)
                                .Into(chat.ScrollRect)
                                .Into(chat.ScrollingBar);
  // The scale undoes the window's growth: 1 / 1.5 times 1.5 is 1, so the fully shown panel has its
  // plain width of 640.
  const kit::Element panel = kit::Panel({list, CustomButton(chat)})
                                 .Pad(kPanelPadding)
                                 .Width(kPanelWidth)
                                 .At(Anchor::BottomRight)
                                 .Scaled(1 / Playerbarchat::kShownScale);
  // Pose scales the root's first child, so this box has to stay the first.
  const kit::Element zoom = kit::Box({panel}).Named("Zoom").At(Anchor::BottomRight, {-kScreenMargin, kScreenMargin});
  // It covers the screen, so that the tap which closes it does not also play a card.
  kit::Apply(root, kit::Box({zoom}).Background(Palette::Shade).Fill().Solid().Faded(0));
}

// Initialising this constant registers the builder, so nothing has to call BuildQuickChat by hand.
const RegisteredTemplate kTemplate("FastChat", BuildQuickChat);

}  // namespace
}  // namespace kib
