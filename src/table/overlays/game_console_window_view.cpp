/*
 * Describes the console's widgets and registers the result as the "GameConsole" template.
 * BuildConsole adds the component first, then lets a helper describe each box, and Into ties the
 * widgets to the component's public fields, through which the window's code later fills them. The
 * vectors for rules and modes are filled in loop order, which must match the order in which
 * PaintRules and PaintModes count. Whatever depends on the lobby starts hidden or without text
 * until FillWhenPrepared has run.
 */
#include "lobby/rule_captions.hpp"
#include "services/resource_cache.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/overlays/match_modes.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using Console = GameConsoleWindow;

constexpr Vec2 kWindowSize{1680, 920};
constexpr float kChatWidth = 640;
constexpr float kStatHeight = 104;
constexpr float kElapsedWidth = 200;
constexpr float kIconSize = 76;

// The "RulesChanging" button is its own indicator: Repaint shows it only while the lobby has that
// property on, and a click explains it.
kit::Element StateBox(Console& console) {
  return kit::Tile({
      kit::Heading().Grow().Into(console.TranslatedTexts[Console::kStateText]),
      kit::RoundButton("update", kit::Tone::Main, Metrics::Target)
          .Named("RulesChanging")
          .OnClick(Bind(console, &Console::RulesChangingClicked))
          .Hidden()
          .Into(console.RulesChangingIcon),
      kit::Heading().OneLine().RightAligned().Width(kElapsedWidth).Into(console.ElapsedTimeText),
      kit::Icon("schedule", 40).Tint(Palette::Hint),
  });
}

kit::Element Stats(Console& console) {
  kit::Elements tiles;
  // PaintRules walks the same kMatchSliders, so tile, caption and value share one index. Four
  // rules in two columns make two rows.
  for (const std::string_view rule : kMatchSliders) {
    const kit::Element lines = kit::Column({
        kit::Hint().OneLine().Into(console.StatsCaptions),
        kit::Heading().OneLine().Into(console.StatsValues),
    });
    tiles.push_back(kit::Tile({kit::Emoji(CaptionOfRule(rule).Emoji, 56), lines.Gap(0).Grow()}).Gap(Metrics::WideGap));
  }
  return kit::Grid({.size = {0, kStatHeight}, .columns = 2}, tiles);
}

kit::Element Modes(Console& console) {
  kit::Elements icons;
  for (const MatchMode& mode : MatchModes::All()) {
    // Taken before the push, so the first icon gets 0. The same number names the button, is bound
    // to its click and is its position in the row.
    const int index = static_cast<int>(icons.size());
    // GameModeButtonClicked finds the emoji's picture as the first child of the face, which is the
    // first child of the button. Keep this nesting when changing the look.
    const kit::Element face = kit::Overlay({kit::Emoji(mode.emoji)}).Background(Palette::Selected, kFullyRound);
    icons.push_back(kit::ButtonAround(face)
                        .Named("Mode" + std::to_string(index))
                        .Size(kIconSize)
                        .OnClick(Bind(console, &Console::GameModeButtonClicked, index))
                        .Hidden()
                        .Into(console.GameModeIcons));
  }
  return kit::Tile({
      kit::Heading(Tr("GC_MODES_TITLE")).OneLine().Grow(),
      kit::Row(icons).Gap(Metrics::SmallGap).Into(console.GameModeIconsTransform),
  });
}

// The negative gap lets neighbouring avatars overlap. The row runs from the right, which
// PaintPlayers makes up for by sending each new avatar to the back.
kit::Element Players(Console& console) {
  return kit::Tile({
                       kit::Text().FontSize(TypeScale::Hint).Height(kIconSize).Grow().Into(console.PlayersDescText),
                       kit::RowFromRight().Gap(-Metrics::Gap).Into(console.AvatarsTransform),
                   })
      .Grow();
}

// The list starts empty; CreateChatRow puts its rows into the content of ChatScroll. The heading
// is written by Repaint, as it includes the message count.
kit::Element Chat(Console& console) {
  return kit::Well({
                       kit::Heading().Into(console.TranslatedTexts[Console::kChatText]),
                       kit::List().Gap(Metrics::SmallGap).Into(console.ChatScroll),
                       kit::SmallButton(Tr("GC_PRESS_TO_CHAT"), kit::Tone::Selected, "keyboard")
                           .OnClick(Bind(console, &Console::StartChatClicked))
                           .Into(console.TranslatedTexts[Console::kChatButtonText]),
                   })
      .Pad(Metrics::ScreenMargin, Metrics::WideGap)
      .Width(kChatWidth);
}

// Leaving and resuming are available while the spinner still turns. The rules button stays hidden
// until the lobby is known, because its look depends on who is master. It is bound twice, once as
// a label for its text and once as a node, so that it can be shown and its icon replaced.
kit::Element Buttons(Console& console) {
  return kit::Row({
      kit::DangerButton(Tr("TITLE_ABANDON_MATCH"), "exit_to_app")
          .ClickSound()
          .OnClick(Bind(console, &Console::LeaveClicked))
          .Into(console.TranslatedTexts[Console::kAbandonText]),
      kit::Spacer(),
      kit::QuietButton(Tr("GC_BTB_GAME_RULES"), "edit")
          .ClickSound()
          .OnClick(Bind(console, &Console::ConsoleChangerClicked))
          .Into(console.TranslatedTexts[Console::kRulesText])
          .Hidden()
          .Into(console.ChangeRulesButton),
      kit::MainButton(Tr("GC_BTN_RESUME"), "play_arrow")
          .ClickSound()
          .OnClick(Bind(console, &Console::CloseClicked))
          .Into(console.TranslatedTexts[Console::kResumeText]),
  });
}

// PaintPlayers instantiates this template as a Picture, so the avatar is applied to the root
// itself and not to a child.
void BuildAvatarItem(Node& root) { kit::Apply(root, kit::Avatar(kIconSize).Outlined(Palette::Row)); }

void BuildConsole(Node& root) {
  // Comes before the helpers, which bind their widgets and click handlers to this component.
  auto& console = root.Add<Console>();
  console.AvatarItemTemplate = Template("Avatar", BuildAvatarItem);
  console.ChatRowTemplate = MatchChatRow::MakeTemplate();
  console.ConsoleChangerTemplate = ResourceCache::Get("UI", "GameConsoleProps").Object;

  const kit::Element match = kit::Column({StateBox(console), Stats(console), Modes(console), Players(console)});
  // The chat keeps its fixed 640, and the match column grows into the rest of the window's width.
  const kit::Element loaded = kit::Row({match.Grow(), Chat(console)}).Gap(Metrics::WideGap).AlignY(Align::Stretch);
  // Content and spinner share one place, so FillWhenPrepared can swap them without moving the
  // buttons below.
  const kit::Element body =
      kit::Overlay({loaded.Hidden().Into(console.LoadedContent), kit::Spinner().Into(console.Spinner)});
  kit::Window(root,
              {.width = kWindowSize.x,
               .height = kWindowSize.y,
               .title = kit::Title().Verbatim().OneLine().Into(console.LobbyCaptionText)},
              kit::Column({body.Grow(), Buttons(console)}).Gap(Metrics::WideGap));
}

// Nothing calls BuildConsole directly. This object ties it to the name under which the window is
// asked for.
const RegisteredTemplate kTemplate("GameConsole", BuildConsole);

}  // namespace
}  // namespace kib
