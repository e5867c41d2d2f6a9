/*
 * Builds the rules editor's window and registers it as a template. The builders fill the editor's
 * fields through `Into`, and GameConsolePropsWindow later finds its icons, sliders and rows
 * through those fields, by index, by child name or by child position.
 */
#include "lobby/rule_captions.hpp"
#include "table/overlays/game_console_props_window.hpp"
#include "table/overlays/match_modes.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using Editor = GameConsolePropsWindow;

constexpr Vec2 kWindowSize{1280, 1000};
constexpr float kModeHeight = 144;
constexpr float kModeNameHeight = 50;
constexpr Vec2 kMarkSize{10, 60};

// AddPropRow looks up "Mark" and "Label" by name and needs a UIRadioButton somewhere below the
// row, so these parts must stay.
void BuildToggleRow(Node& root) {
  kit::Apply(root, kit::Toggling(kit::Tile({
                       kit::Shape(Palette::White, kFullyRound).Named("Mark").Size(kMarkSize.x, kMarkSize.y),
                       kit::Heading().Named("Label").Grow(),
                       kit::CheckBox(),
                   })));
}

kit::Element Modes(Editor& editor) {
  kit::Elements icons;
  for (const MatchMode& mode : MatchModes::Editable()) {
    const kit::Element name =
        kit::Heading(Tr(mode.title)).FontSize(TypeScale::Small).Centered().Height(kModeNameHeight);
    // RefreshGameModes colours the button's first child and fades the first child of that, so the
    // emoji has to come before the name.
    const kit::Element face = kit::Column({kit::Emoji(mode.emoji, 64), name})
                                  .Gap(4)
                                  .Pad({Metrics::SmallGap, Metrics::Gap, Metrics::SmallGap, Metrics::SmallGap})
                                  .Background(Palette::Row, Metrics::ControlRadius);
    const std::string property(mode.property);
    // The buttons enter GameModeIcons in the loop's order, which has to match
    // MatchModes::Editable().
    icons.push_back(kit::ButtonAround(face)
                        .Named(property)
                        .OnClick(Bind(editor, &Editor::GameModeClicked, property))
                        .ClickSound()
                        .Into(editor.GameModeIcons));
  }
  // As many columns as icons, so the modes stand in a single row.
  return kit::Grid({.size = {0, kModeHeight}, .columns = static_cast<int>(icons.size())}, icons);
}

kit::Elements Sliders(Editor& editor) {
  kit::Elements rows;
  // Going through kMatchSliders keeps PropSliders in the order by which Start and SaveClicked pair
  // them with their keys.
  for (const std::string_view key : kMatchSliders) {
    const RuleCaption& rule = CaptionOfRule(key);
    const kit::Element row = kit::SliderRow(Tr(rule.Title), {.range = rule.Range(), .format = rule.SliderFormat()})
                                 .Named(std::string(key))
                                 .Into(editor.PropSliders);
    // The turn time's row is stored a second time, so that Start can move it within the list.
    rows.push_back(key == "TurnTime" ? row.Into(editor.TurnTimePropContent) : row);
  }
  return rows;
}

void BuildRulesEditor(Node& root) {
  auto& editor = root.Add<Editor>();
  // Set while the window is built, because Start already creates the toggle rows from it.
  editor.LobbyPropTemplate = Template("Rule", BuildToggleRow);
  kit::Window(root,
              {.width = kWindowSize.x,
               .height = kWindowSize.y,
               .title = kit::Title(Tr("GC_BTB_GAME_RULES")).OneLine().Into(editor.CaptionText)},
              kit::Column({
                  Modes(editor),
                  kit::List(Sliders(editor)).Gap(Metrics::SmallGap).Into(editor.Scroll),
                  kit::MainButton(Tr("BTN_SAVE"), "check")
                      .ClickSound()
                      .OnClick(Bind(editor, &Editor::SaveClicked))
                      .Into(editor.TranslatedTexts),
              }));
}

// Constructed during static initialisation, which registers the builder under the name without a
// call from elsewhere.
const RegisteredTemplate kTemplate("GameConsoleProps", BuildRulesEditor);

}  // namespace
}  // namespace kib
