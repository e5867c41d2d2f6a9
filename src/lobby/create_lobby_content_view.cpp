/*
 * Builds the tree of the player's own lobby screen and stores the nodes that are needed later in
 * the fields of CreateLobbyContent. The screen component is made first, because the builder
 * functions write into it and bind buttons to it. The scrolled list of slots and rules, the footer
 * and the special cards share one panel, while the two windows hang from the canvas. The rules
 * block gets its final pivot only after the tree stands and the screen has laid it out once.
 */
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/presets_window.hpp"
#include "menu/menu_layout.hpp"
#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;
using Screen = CreateLobbyContent;

constexpr float kSideMargin = 40;
constexpr float kCountHeight = 56;
constexpr float kFooterHeight = 136;
constexpr float kAlertHeight = 56;
constexpr float kSideButtonWidth = 280;
constexpr float kStartWidth = 400;
/// The rules block starts this far down while there is one row of slots, and is this high.
constexpr float kRulesTop = kCountHeight + kPlayerSlotSize.y + Metrics::Gap;
// Serves both as the height of the block and as the divisor of its pivot in BuildOwnLobby, so the
// two stay in step when the height changes.
constexpr float kRulesHeight = 4130;

/// Lifts the bottom of the rules list above the card-pile alert while the alert is shown, so that the alert never
/// covers a rule or a player.
class ListAboveAlert final : public Component {
 public:
  // From the bottom up: the footer (136), a small gap, the alert (56) and another small gap, which
  // makes 192 plus the two gaps.
  static constexpr float kListBottom = kFooterHeight + kAlertHeight + 2 * Metrics::SmallGap;

 private:
  void OnShown() override { SetListBottom(kListBottom); }
  // The same bottom inset that BuildOwnLobby gives the list, so hiding the alert restores the
  // first layout.
  void OnHidden() override { SetListBottom(kFooterHeight); }

  void SetListBottom(float bottom) const {
    const Screen* screen = GetNode().FindAbove<Screen>();
    // There is no list to move until the alert hangs below a screen whose Scroll is set.
    if (!screen || !screen->Scroll) return;
    Node& list = screen->Scroll->GetNode();
    // Only the bottom edge moves; the left, right and top edges keep their offsets.
    list.SetOffsets({list.OffsetMin().x, bottom}, list.OffsetMax());
  }
};

// The instance is looked up at the press and not while the screen is built, so the menu need not
// exist yet when the button is made.
Action CallMenu(void (VokGame::*operation)()) {
  return [operation] { ((*VokGame::instance).*operation)(); };
}

// All eight slots are built at once, in slot order, and the grid has the height of both rows. The
// rules block is docked to the top as well and not below the grid, because the screen moves it
// according to the number of rows in use.
Element ScrolledContent(Screen& screen) {
  Elements slots;
  for (int index = 0; index < Screen::kSlotCount; ++index) {
    slots.push_back(PlayerSlot(index, false).Into(screen.PlayerBars));
  }
  const Element grid = Grid({.size = kPlayerSlotSize, .columns = Screen::kSlotsPerRow}, slots).AlignX(Align::Center);
  const Element rules = LobbyRulesBlock(screen).Dock(Anchor::Top, kRulesHeight);
  return Box({
                 Heading().TextColor(Palette::Hint).Dock(Anchor::Top, kCountHeight).Into(screen.PlayerCountText),
                 grid.Dock(Anchor::Top, 2 * kPlayerSlotSize.y + Metrics::Gap, {.top = kCountHeight}),
                 rules.Into(screen.propsTransform),
             })
      .Into(screen.contentTransform);
}

Element PasswordButton(Screen& screen) {
  // Leaves 96 of the button's 280 for everything beside the text, so each line is 184 wide and has
  // to fit into one line.
  const auto line = [](const Element& text) { return text.Centered().OneLine().Size(kSideButtonWidth - 96, 30); };
  const Element texts = Box({
      line(Heading(Tr("CLC_SET_PASS")).FontSize(TypeScale::Hint)).Into(screen.PasswordCaption),
      line(Heading().FontSize(TypeScale::Hint).TextColor(Palette::Main).Verbatim())
          .At(Anchor::Center, {0, -15})
          .Hidden()
          .Into(screen.PasswordText),
  });
  return ButtonAround(Row({Icon("lock", 40), texts.Height(Metrics::Target).Grow()})
                          .Background(Palette::Quiet, Metrics::ControlRadius)
                          .Pad(Metrics::WideGap, 0)
                          .Gap(Metrics::SmallGap))
      .Named("Password")
      .Size(kSideButtonWidth, Metrics::ControlHeight)
      .ClickSound()
      .OnClick(CallMenu(&VokGame::SetLobbyPassword))
      .Into(screen.ChangePassButton);
}

Element FriendlyButton(Screen& screen) {
  return RoundButton("favorite")
      .Named("Friendly")
      .ClickSound()
      .OnClick(CallMenu(&VokGame::SetLobbyFriendly))
      .Into(screen.FriendlyButton)
      .With([&screen](Node& node) {
        // Found by the names that RoundButton gives its children, so a renamed child there breaks
        // this lookup.
        screen.FriendlyIcon = node.Child("Face").Child("Icon").Get<Picture>();
        screen.FriendlyIcon->SetColor(Palette::Alert);
      });
}

Element PresetsDropDown(Screen& screen) {
  const auto entry = [&screen](const char* key, void (Screen::*choose)()) {
    return Listed(screen, SmallButton(Tr(key), Tone::Quiet), key).OneLine().OnClick([&screen, choose] {
      // The list closes before the choice runs, so that it does not stay open behind a prompt or a
      // window.
      screen.PresetsDropDown->SetActive(false);
      (screen.*choose)();
    });
  };
  // The entry that loads a preset has no click sound here, because opening its window plays one
  // already.
  return Panel({
                   entry("BTN_SAVE_PRESET", &Screen::SavePresetClicked).ClickSound(),
                   entry("BTN_LOAD_PRESET", &Screen::LoadPresetClicked),
                   entry("BTN_LOAD_LAST_PRESET", &Screen::CopyPrevLobbyClicked).ClickSound(),
               })
      .Outlined(Palette::Quiet)
      .Pad(Metrics::WideGap)
      .Gap(Metrics::SmallGap)
      .Width(460)
      .At(Anchor::BottomRight, {-Metrics::WideGap, kFooterHeight - Metrics::SmallGap})
      .Hidden()
      .Into(screen.PresetsDropDown);
}

Element CardPileAlert(Screen& screen) {
  const Element text = Listed(screen, Heading(Tr("ERR_CARDPILECHANGED_TITLE")), "ERR_CARDPILECHANGED_TITLE")
                           .FontSize(TypeScale::Hint)
                           .TextColor(Palette::OnMain);
  // ListAboveAlert is attached to the alert itself, so showing or hiding this node is all it takes
  // to move the list.
  return Row({Icon("warning", 34).Tint(Palette::OnMain), text})
      .Named("CardPileAlert")
      .Background(Palette::Warm, kFullyRound)
      .Shadowed()
      .Pad(Metrics::ScreenMargin, 0)
      .Height(kAlertHeight)
      .At(Anchor::Bottom, {0, kFooterHeight + Metrics::SmallGap})
      .OnClick(Bind(screen, &Screen::CardPileChangedAlertClicked))
      .Attach<ListAboveAlert>()
      .Hidden()
      .Into(screen.CardPileChangedAlert);
}

/// The menu gives the button one position in the enlarged panel and another in the higher, normal one. It hangs from
/// the one point of the panel that puts it into the middle of the footer both times.
Element StartButton(Screen& screen) {
  using namespace MenuLayout;
  // How much higher the normal panel is than the enlarged one. The factor is there because
  // Unscaled gives the content kLobbyScale times the panel's size to lie in.
  constexpr float kNormalExtraHeight = kLobbyScale * (kNormalLobbyEdges.top - kNormalLobbyEdges.bottom -
                                                      kEnlargedLobbyEdges.top + kEnlargedLobbyEdges.bottom);
  // The fraction of the extra height by which the hanging point must rise to make up for the lower
  // button. If the button sits 30 lower in a panel that is 100 higher, the share is 0.3 and the
  // point rises by 30.
  constexpr float kShare = (kEnlargedStartButtonY - kNormalStartButtonY) / kNormalExtraHeight;
  const Element button = GoodButton(Tr("BTN_START"))
                             .Named("Start")
                             .OneLine()
                             .Width(kStartWidth)
                             .At(Anchor::Center, {0, kEnlargedStartButtonY})
                             .OnClick(CallMenu(&VokGame::StartGameClicked))
                             .Into(screen.StartButtonContent);
  // In a panel of height kRoom.y the shares cancel out, and so does the button's own offset, which
  // leaves kFooterHeight / 2 = 68, the middle of the footer. In the higher panel the anchor adds
  // exactly what the button's normal position takes away.
  return Box({button}).Size(0).At({0.5f, kShare}, {0, kFooterHeight / 2 - kEnlargedStartButtonY - kShare * kRoom.y});
}

Element Footer(Screen& screen) {
  const Element presets =
      Listed(screen, SmallButton(Tr("BTN_PRESETS_LOADSAVE"), Tone::Quiet, "tune"), "BTN_PRESETS_LOADSAVE")
          .OneLine()
          .Size(kSideButtonWidth, Metrics::ControlHeight)
          .ClickSound()
          .OnClick(Bind(screen, &Screen::PresetsClicked))
          .Into(screen.PresetsButton);
  const Element bar = Row({PasswordButton(screen), FriendlyButton(screen), Spacer(), presets})
                          .Children({Divider().Dock(Anchor::Top, 2)})
                          .Pad(kSideMargin, 0)
                          .Dock(Anchor::Bottom, kFooterHeight);
  // The box fills the whole panel although the bar is only 136 high, because the alert and the
  // drop-down hang above the bar. Hiding this one node therefore hides them too.
  return Box({bar, StartButton(screen), CardPileAlert(screen), PresetsDropDown(screen)})
      .Named("Footer")
      .Fill()
      .Into(screen.FullCreateGameContent);
}

}  // namespace

// Shrinks the element and widens its anchors by the same factor, so that it still covers its
// parent. With a factor of 1.25 the anchors run from -0.125 to 1.125, which is 1.25 times the
// parent, and the scale of 0.8 brings that back to 1.
Element Unscaled(const Element& element, float factor) {
  return element.Fill().Scaled(1 / factor).With([factor](Node& node) {
    const Vec2 reach = Vec2{1, 1} * (factor - 1) / 2;
    node.SetAnchors(-reach, Vec2{1, 1} + reach);
    node.SetOffsets({}, {});
  });
}

CreateLobbyContent& BuildOwnLobby(Node& panel, Node& canvas) {
  auto& screen = panel.Add<CreateLobbyContent>();
  AssignSlotArt(screen);
  // One element fills two fields: Scroll for the list's offsets, and FullScrollContent for hiding
  // it while the special cards are open.
  const Element scroller = Scroller(ScrolledContent(screen))
                               .Fill({kSideMargin, Metrics::Gap, kSideMargin, kFooterHeight})
                               .Into(screen.Scroll)
                               .Into(screen.FullScrollContent);
  Add(panel, Unscaled(Panel({scroller, Footer(screen), SpecialCardsPanel(screen)}), MenuLayout::kLobbyScale));

  // Puts the rules block where it belongs for an empty lobby; the pivot below is worked out from
  // that position.
  screen.LayOutFor(0);
  // The screen places the block by its pivot, so the pivot decides where its top edge comes to lie.
  const Vec2 position = screen.propsTransform->AnchoredPosition();
  // The top edge lies (1 - pivot) * height above the position, so this pivot puts it at
  // -kRulesTop. A position 413 below that point gives 1 - 413 / 4130 = 0.9, and the block reaches
  // 413 up from it.
  screen.propsTransform->SetPivot({0.5f, 1 + (position.y + kRulesTop) / kRulesHeight});
  screen.propsTransform->SetAnchoredPosition(position);

  screen.CardTuneWindow = AddCardPileWindow(canvas);
  screen.PresetsTuneWindow = AddPresetsWindow(canvas);
  return screen;
}

}  // namespace kib
