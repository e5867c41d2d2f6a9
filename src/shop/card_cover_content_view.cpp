/*
 * Builds the template's panel: one CardCoverContent with a card stack between two arrow buttons
 * and the unlock level below. The component does the browsing; this code hands it the picture, the
 * stack and the label through its references, and binds both buttons to it.
 */
#include "shop/card_cover_content.hpp"
#include "table/qx_card.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildChooser(Node& root) {
  auto& chooser = root.Add<CardCoverContent>();
  const kit::Element stack = kit::Box({
      kit::Glow(Palette::Selected, 520),
      kit::Image().Size(QXCard::kSize.x, QXCard::kSize.y).Into(chooser.CardImage),
  });
  // Takes the member function as an argument, so both arrows share one look. The indices wrap:
  // from back 10 the next is 0, and from 0 the previous is (0 + 11 - 1) % 11 = 10.
  const auto step = [&](const char* name, const char* icon, void (CardCoverContent::*operation)()) {
    return kit::RoundButton(icon, kit::Tone::Selected).Named(name).OnClick(Bind(chooser, operation)).ClickSound();
  };
  kit::Apply(root, kit::Panel({
                       kit::Title(Tr("SHOPTAB_CARDSTYLES")).Centered(),
                       kit::Row({
                           step("Previous", "chevron_left", &CardCoverContent::PreviousSkin),
                           stack.Size(360, 480).Into(chooser.StackPanel),
                           step("Next", "chevron_right", &CardCoverContent::NextSkin),
                       }),
                       kit::Row({
                                    kit::Heading(Tr("SHOP_BACK_UNLOCK_LEVEL")).TextColor(Palette::Hint),
                                    kit::Title().TextColor(Palette::Main).Into(chooser.UnlocksFrom),
                                })
                           .AlignX(Align::Center),
                   }));
  // Comes last because it shows the back in the widgets that the panel above has just put into the
  // references.
  chooser.ReloadSkin();
}

const RegisteredTemplate kTemplate("CardCoverContent", BuildChooser);

}  // namespace
}  // namespace kib
