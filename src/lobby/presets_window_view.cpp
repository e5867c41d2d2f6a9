/*
 * Builds the presets window and the template for its rows. BuildPresetRow binds a row's labels and
 * buttons to its PresetRow, and the window connects the buttons when it makes the row from the
 * template.
 */
#include "lobby/lobby_views.hpp"
#include "lobby/preset_row.hpp"
#include "lobby/presets_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;

void BuildPresetRow(Node& root) {
  auto& row = root.Add<PresetRow>();
  const Element texts = Column({
      Heading().OneLine().Verbatim().Into(row.NameText),
      Hint().OneLine().Verbatim().Into(row.DetailsText),
  });
  // The texts and the button look form one element, which is bound to LoadButton as a whole, so
  // the wide part of the row serves for loading.
  const Element load = Row({texts.Gap(0).Grow(), ButtonLook(Tr("PRESETS_LOAD"), Tone::Selected, {}, ButtonSize::Small)})
                           .Named("Load")
                           .Grow();
  const Element swatch =
      ButtonAround(Overlay({Icon("palette", 36).Tint(Palette::Ground)}).Background(Palette::White, kFullyRound))
          .Size(Metrics::Target)
          .Clickable();
  // The swatch is bound both as button and as picture: a click on it changes the colour, and the
  // new colour is painted on the same element.
  Apply(root, Tile({
                       swatch.Named("Color").ClickSound().Into(row.ColorButton).Into(row.ColorImage),
                       load.ClickSound().Into(row.LoadButton),
                       IconButton("edit").Named("Rename").ClickSound().Into(row.RenameButton),
                       IconButton("delete").Named("Delete").ClickSound().Into(row.DeleteButton),
                   })
                  .Pad(Metrics::Gap));
}

}  // namespace

PresetsWindow& AddPresetsWindow(Node& canvas) {
  Node& root = canvas.AddChild("PresetsWindow");
  root.SetActive(false);
  auto& window = root.Add<PresetsWindow>();
  window.PresetRowTemplate = Template("PresetRow", BuildPresetRow);
  // The position in this list is the colour number that is sent to the server and read back from
  // it, so a new order would recolour presets already saved. The first also stands in for numbers
  // out of range.
  window.ColorOptions = {Palette::Hint, Palette::Alert, Palette::Warm,         Palette::Main,
                         Palette::Good, Palette::Info,  Palette::DarkCardEdge, Palette::Cream};

  const Element notice = Column({
      Emoji("🗂️", 120),
      Heading(Tr("PRESETS_NO_PRESETS_TITLE")).Centered(),
      Hint(Tr("PRESETS_NO_TITLE_DESC")).Centered(),
  });
  const Element title = Row({Title(Tr("BTN_PRESETS_LOADSAVE")), Spacer(), Hint().Into(window.CaptionText)});
  // The notice lies over the list in the same space; the window shows it only while there are no
  // rows.
  Window(root, {.width = 1040, .height = 760, .title = title},
         Overlay({List().Gap(Metrics::SmallGap).Into(window.Scroll),
                  notice.AlignY(Align::Center).Into(window.NoPresetsObject)}));
  return window;
}

}  // namespace kib
