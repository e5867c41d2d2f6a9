/*
 * Builds the panel of special cards and the template for one card in it. SpecialCardsPanel adds
 * the component, registers it with the lobby screen and fills in the offers, item template and
 * colours before laying out the header and grid. The items themselves are not made here: the panel
 * is left with a template, its data and ItemsParent, the node to put them in.
 */
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/special_cards_content.hpp"
#include "lobby/special_cards_content_item.hpp"
#include "model/lobby_rules.hpp"
#include "table/card_views.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;
using Item = SpecialCardsContentItem;

constexpr GridCells kCells{.size = {0, 228}, .columns = 4};

void BuildItem(Node& root) {
  auto& item = root.Add<Item>();
  const Element info = Overlay({Text().FontSize(TypeScale::Hint).Centered()})
                           .Background(Palette::Ground, Metrics::ControlRadius)
                           .Pad(Metrics::Gap, Metrics::SmallGap)
                           .Fill({.top = Metrics::Target + Metrics::SmallGap})
                           .Hidden();
  // The look brings its own mark as a child named Check, and CheckMarkIcon has to point at it
  // because the item reads its state from that node.
  const Element checkBox =
      CheckBoxLook().Into(item.CheckContent).With([&item](Node& node) { item.CheckMarkIcon = node.Child("Check"); });
  // A click on the card's whole face toggles it, while the info button has its own handler.
  Apply(root, Box({
                      Emoji("✨", 104).At(Anchor::Center, {0, 20}).Into(item.Icon),
                      Heading().Centered().OneLine().Dock(Anchor::Bottom, 44, Insets::All(16)).Into(item.CaptionText),
                      info.Into(item.InfoPanel),
                      checkBox.At(Anchor::TopRight, {-12, -12}),
                      IconButton("info")
                          .Named("Info")
                          .Tint(Palette::SoftText)
                          .At(Anchor::TopLeft, {6, -6})
                          .OnClick(Bind(item, &Item::InfoClicked)),
                  })
                  .Background(Palette::White, Metrics::ControlRadius)
                  .Into(item.Gradient)
                  .OnStillClick(Bind(item, &Item::CheckBoxClicked)));
}

std::vector<SpecialCardsContent::Offer> Offers() {
  std::vector<SpecialCardsContent::Offer> offers;
  for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::SpecialCard)) {
    // A rule whose key names no card type makes value() throw, so every SpecialCard rule needs a
    // key that TryParseCardType knows.
    offers.push_back({TryParseCardType(rule.Key).value(), Gradient::Of({Palette::SpecialCard, Palette::Row}),
                      SpecialCardPicture(rule.Key)});
  }
  return offers;
}

}  // namespace

Element SpecialCardsPanel(CreateLobbyContent& screen) {
  return Element().Named("SpecialCards").Hidden().With([&screen](Node& node) {
    auto& panel = node.Add<SpecialCardsContent>();
    screen.SpecialCardsContent_ = panel;
    panel.SpecialCards = Offers();
    panel.ContentItemPrefab = Template("SpecialCard", BuildItem);
    // Indexed by the checked flag: Well at 0 is off, Good at 1 is on.
    panel.CheckMarkColors = {Palette::Well, Palette::Good};
    const Element header = Row({
        Column({Title(Tr("CLC_SPECIAL_CARDS")), Hint(Tr("CLC_SPECIAL_CARDS_HINT"))}).Gap(0).Grow(),
        MainButton(Tr("BTN_BACK")).ClickSound().OnClick(Bind(screen, &CreateLobbyContent::CloseSpecialCards)),
    });
    Apply(node, Column({header, GridList(kCells).ContentInto(panel.ItemsParent)})
                    .Fill(Insets::Sides(Metrics::SmallGap))
                    .Pad({.top = Metrics::SmallGap})
                    .Faded()
                    .Into(panel.Group));
  });
}

}  // namespace kib
