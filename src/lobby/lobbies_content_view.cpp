#include "lobby/lobbies_content.hpp"
#include "lobby/lobby_views.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;

constexpr float kSideMargin = (MenuLayout::kRoom.x - kLobbyRowSize.x) / 2;
constexpr float kToolbarHeight = 73;
constexpr float kListTop = Metrics::WideGap + kToolbarHeight + Metrics::SmallGap;
constexpr float kSearchButtonX = -104;
/// The hint stands low in the toolbar, below where the menu's alerts come to rest, so that they leave it in sight.
constexpr float kHintDrop = 12;
constexpr int kLongestSearch = 32;

Element SearchBox(MainMenu& menu) {
  const Element field =
      Field(Tr("LOBBIES_SEARCH_HINT"), {.limit = kLongestSearch})
          .Size(MainMenu::kSearchWidth, Metrics::Target)
          .At(Anchor::Right)
          .Into(menu.SearchField)
          .Edit<TextInput>([&menu](TextInput& input) { input.OnChanged.Add(Bind(menu, &MainMenu::OnSearchChanged)); });
  return Box({field})
      .Named(MainMenu::kSearchDisabled)
      .Clipped()
      .Size(MainMenu::kSearchWidth, Metrics::Target)
      .At(Anchor::Right, {kSearchButtonX - Metrics::Target - Metrics::Gap, 0})
      .Hidden()
      .Into(menu.SearchContent);
}

Element Toolbar(LobbiesContent& browser, MainMenu& menu) {
  const auto searchToggle = [&menu](const Element& button, bool opens) {
    return button.At(Anchor::Right, {kSearchButtonX, 0})
        .ClickSound()
        .OnClick(Bind(menu, &MainMenu::ToggleSearchContent, opens))
        .Hidden();
  };
  const Element close = Circle(Palette::Quiet, Metrics::Target)
                            .Children({Icon("close", 30), Icon("radio_button_unchecked", 52)})
                            .Named("CloseSearch");
  return Box({
                 Row({Icon("south", 30).Tint(Palette::Hint), Hint(Tr("LOBBIES_PULL_HINT"))})
                     .Gap(Metrics::SmallGap)
                     .At(Anchor::Left, {0, -kHintDrop}),
                 SearchBox(menu),
                 searchToggle(RoundButton("search", Tone::Quiet, Metrics::Target).Named("Search"), true)
                     .Into(menu.SearchButton),
                 searchToggle(close, false).Into(menu.SearchCloseButton),
                 RoundButton("sort", Tone::Quiet, Metrics::Target)
                     .Named("Sort")
                     .At(Anchor::TopRight)
                     .Pivot(Anchor::Center)
                     .ClickSound()
                     .OnClick(Bind(browser, &LobbiesContent::SortingButtonClicked))
                     .Into(browser.SortingButton),
             })
      .Named("Toolbar")
      .Dock(Anchor::Top, kToolbarHeight, {.left = kSideMargin, .top = Metrics::WideGap, .right = 22});
}

Element JoinWithCodeRow(LobbiesContent& browser) {
  const Element texts =
      Column({Heading().OneLine().Into(browser.JoinWithCodeText), Hint(Tr("LOBBIES_JOIN_WITH_CODE_DESC")).OneLine()});
  const Element tile =
      Tile({Emoji("🔑", 56), texts.Gap(0).Grow(), Icon("chevron_right").Tint(Palette::Hint)}).Gap(Metrics::WideGap);
  return GlidingRow()
      .Named("JoinWithCode")
      .Children({tile.Fill().OnStillClick([] { VokGame::instance->JoinFromDirectCode(); })})
      .Hidden()
      .Into(browser.JoinWithCodeRow);
}

Element RefreshIndicator(LobbiesContent& browser) {
  const auto mark = [](const Element& picture, const char* key) {
    return Row({picture, Heading(Tr(key)).FontSize(TypeScale::Hint)})
        .Background(Palette::Selected, kFullyRound)
        .Shadowed()
        .Pad(Metrics::ScreenMargin, 0)
        .Height(Metrics::Target);
  };
  return Box({
                 mark(Icon("refresh", 40), "LOBBIES_RELEASE_HINT").Into(browser.PullMark),
                 mark(Spinner(40), "LOBBIES_REFRESHING").Hidden().Into(browser.RefreshingMark),
             })
      .At(Anchor::Top, {0, -kListTop - Metrics::WideGap})
      .Faded(0)
      .Hidden()
      .Into(browser.LobbyRefreshIndicator);
}

}  // namespace

void BuildLobbyBrowser(MainMenu& menu) {
  auto& browser = menu.lobbiesContent->Add<LobbiesContent>();
  menu.lobbyItem = Template("LobbyRow", BuildLobbyRow);
  const Element list = Scroller(Box({JoinWithCodeRow(browser)}))
                           .Fill({kSideMargin, kListTop, kSideMargin, Metrics::WideGap})
                           .ContentInto(browser.ContentRect)
                           .ContentInto(menu.lobbiesContentRect);
  Add(*menu.lobbiesContent,
      Unscaled(Panel({list, Toolbar(browser, menu), RefreshIndicator(browser)}), MenuLayout::kBrowserScale));
}

}  // namespace kib
