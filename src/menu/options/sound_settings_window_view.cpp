/*
 * Builds the options window and registers it as a template by name. The component is added first,
 * because the page builders bind its handlers and fill its references. Start reads those
 * references, so a widget it needs must be handed over here with Into. The language entries are
 * different: only their template is set here, and PaintLanguages creates them later.
 */
#include "menu/options/sound_settings_window.hpp"
#include "table/card_face.hpp"
#include "table/card_views.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using Options = SoundSettingsWindow;
using Handler = void (Options::*)();

constexpr Vec2 kWindowSize{1000, 780};
constexpr Vec2 kFlagSize{64, 48};
constexpr int kLanguageColumns = 3;
constexpr Vec2 kCardSize{254, 372};
constexpr float kPreviewScale = 0.36f;
// The order matters: SetCardColors gives the first colour of a set to the first preview, here
// Num7, and the fourth to Reverse.
constexpr std::string_view kPreviewFaces[] = {"Num7", "Skip", "Num3", "Reverse"};

// PaintLanguages puts the downloaded flag on child 0 and the name on the label below the root, so
// the picture must stay first.
void BuildLanguageItem(Node& root) {
  kit::Apply(root, kit::Tile({
                                 kit::Image(Sprite::Icon("language")).Named("Flag").Size(kFlagSize.x, kFlagSize.y),
                                 kit::Text().Named("Name").Verbatim().OneLine().Grow(),
                             })
                       .Clickable()
                       .ClickSound());
}

kit::Element Volume(Options& window, const char* key, Handler onChanged, Ref<Slider>& slider, Ref<Label>& value) {
  constexpr float kValueWidth = 120;
  // Drops the slider's value, as the handlers take no argument and read the slider through the
  // window.
  const auto report = [changed = Bind(window, onChanged)](float) { changed(); };
  return kit::Column(
             {
                 kit::Row({kit::Heading(Tr(key)).Named(key).OneLine().Grow(),
                           kit::Heading().TextColor(Palette::Main).RightAligned().Width(kValueWidth).Into(value)}),
                 kit::Slider({.min = 0, .max = 100, .wholeNumbers = true}, report).Into(slider),
             })
      .Gap(0);
}

kit::Element AudioPage(Options& window) {
  return kit::Column({
      Volume(window, "SETTINGS_SOUND_EFFECTS", &Options::SoundVolumeChanged, window.SoundSlider, window.SoundValueText),
      Volume(window, "SETTINGS_MUSIC", &Options::MusicVolumeChanged, window.MusicSlider, window.MusicValueText),
      kit::Heading().OneLine().Into(window.LanguageCaptionText),
      kit::GridList({.size = {0, Metrics::ControlHeight}, .columns = kLanguageColumns})
          .ContentInto(window.LanguageList),
  });
}

kit::Element Preview(Options& window, std::string_view face) {
  const kit::Element card = kit::Box().Size(kCardSize.x, kCardSize.y).Scaled(kPreviewScale).With([face](Node& node) {
    CardFaceTemplate(face).Instantiate(node);
  });
  // The card keeps its full size and is only scaled, so this outer box reserves the smaller space:
  // 254 x 0.36 = 91.44 wide and 372 x 0.36 = 133.92 high.
  return kit::Box({card.Into(window.CardPreviews)}).Size(kCardSize.x * kPreviewScale, kCardSize.y * kPreviewScale);
}

kit::Element CardColorsRow(Options& window) {
  const auto arrow = [&window](const char* name, std::string_view icon, Handler step) {
    return kit::RoundButton(icon, kit::Tone::Selected, Metrics::Target)
        .Named(name)
        .ClickSound()
        .OnClick(Bind(window, step));
  };
  kit::Elements parts{kit::Heading().Grow().Into(window.CardColorsCaption),
                      arrow("PreviousColors", "chevron_left", &Options::PreviousCardSkinClicked)};
  for (const std::string_view face : kPreviewFaces) parts.push_back(Preview(window, face));
  parts.push_back(arrow("NextColors", "chevron_right", &Options::NextCardSkinClicked));
  return kit::Tile(parts).Gap(Metrics::SmallGap);
}

kit::Element GamePage(Options& window) {
  const auto row = [&window](const char* key, const char* hintKey, Handler flip) {
    return kit::SwitchRow(Tr(key), {.hint = Tr(hintKey), .onClick = Bind(window, flip)}).Named(key);
  };
  // The rows for the playing mode and the card pile also hand over their title labels, because
  // RefreshLayout adds the current value to them. The playing mode's hint changes too and is found
  // by its place in the row, so that lookup depends on how SwitchRow nests its parts.
  return kit::List({
      row("SETTINGS_CARD_PLAYING_MODE", "SETTINGS_CARD_PLAYING_MODE_CLICK_INFO", &Options::DragToggle)
          .Into(window.DragEnabledRadio)
          .Into(window.DragTitle)
          .With([&window](Node& node) { window.DragDescription = node.Child(0).Child("Hint").Get<Label>(); }),
      CardColorsRow(window),
      row("SETTINGS_CARD_PILE_SIDE", "SETTINGS_CARD_PILE_SIDE_INFO", &Options::CardPileSideToggle)
          .Into(window.CardPileRightRadio)
          .Into(window.CardPileTitle),
      row("SETTINGS_SHOW_DIR_ARROW", "SETTINGS_SHOW_DIR_ARROW_INFO", &Options::KeepArrowToggle)
          .Into(window.KeepArrowRadio),
      row("SETTINGS_CLEAN_PLAYER_NAMES", "SETTINGS_CLEAN_PLAYER_NAMES_DESC", &Options::CleanNamesToggle)
          .Into(window.CleanNamesRadio),
      row("SETTINGS_SCALE_UP_GAME_UI", "SETTINGS_SCALE_UP_GAME_UI_INFO", &Options::ScaleToggle)
          .Into(window.ScaleEnabledRadio),
  });
}

void BuildOptionsWindow(Node& root) {
  auto& window = root.Add<Options>();
  window.LanguageItemTemplate = Template("Language", BuildLanguageItem);
  // Both tabs share this, so the game page is back at its top whenever a tab is chosen.
  const auto openTab = [&window](int tab) {
    window.ChangeTab(tab);
    window.ScrollTop();
  };
  // The audio page starts visible and the game page hidden, and ApplyTranslations selects the tab
  // from that. The game list is at once the page and its scroll view.
  kit::Window(root,
              {.width = kWindowSize.x,
               .height = kWindowSize.y,
               .title = kit::Title(Tr("TITLE_OPTIONS")).Into(window.CaptionText)},
              kit::Column({
                              kit::Tabs({Tr("SETTINGS_AUDIO"), Tr("SETTINGS_GAME")}, openTab).Into(window.Tabs),
                              AudioPage(window).Grow().Into(window.AudioTab),
                              GamePage(window).Hidden().Into(window.GameTab).Into(window.GameSettingsScroll),
                          })
                  .Gap(Metrics::WideGap));
  // The tab bar exists only after the window is built. Its captions are listed above in the order
  // that kAudioTab, 0, and kGameTab, 1, expect.
  window.AudioCaption = window.Tabs->CaptionAt(Options::kAudioTab);
  window.GameCaption = window.Tabs->CaptionAt(Options::kGameTab);
}

const RegisteredTemplate kTemplate("SoundSettingsWindow", BuildOptionsWindow);

}  // namespace
}  // namespace kib
