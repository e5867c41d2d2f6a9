/*
 * Builds the window of SwitchWithWindow and the row template it instantiates for each player. The
 * window gets its references during layout, and its callbacks are bound to the same component.
 * Child names in the row are a contract with AddPlayerItem, which looks them up to fill in the
 * texts and the picture.
 */
#include "match/switch_with_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 76;
// A gap, the avatar and another gap, so that the texts start clear of the picture.
constexpr float kTextLeft = 2 * Metrics::Gap + kAvatarSize;
// Room for the swap icon with a wide gap on either side.
constexpr float kTextRight = 2 * Metrics::WideGap + Metrics::IconSize;

void BuildPlayerItem(Node& root) {
  // Of the row height of 104, the insets 14 and 50 leave 40 for the name, and 54 and 16 leave 34
  // for the card count below it.
  kit::Apply(root, kit::Box({
                                kit::Heading().Named("Name").OneLine().Fill({kTextLeft, 14, kTextRight, 50}),
                                kit::Hint().Named("Cards").OneLine().Fill({kTextLeft, 54, kTextRight, 16}),
                                kit::Avatar(kAvatarSize).Named("Avatar").At(Anchor::Left, {Metrics::Gap, 0}),
                                kit::Icon("swap_horiz").Tint(Palette::Main).At(Anchor::Right, {-Metrics::WideGap, 0}),
                            })
                       .Background(Palette::Row, Metrics::ControlRadius)
                       .Height(SwitchWithWindow::kRowHeight)
                       .Solid()
                       .OnStillClick({})
                       .ClickSound());
}

void BuildSwitchWithWindow(Node& root) {
  auto& window = root.Add<SwitchWithWindow>();
  window.PlayerItemTemplate = Template("PlayerItem", BuildPlayerItem);
  kit::Window(root, {.width = 800, .title = kit::Title(Tr("SWITCHW_TITLE")).OneLine().Into(window.CaptionText)},
              kit::Column({
                              kit::List().Into(window.Scroll),
                              RandomChoiceButton(window)
                                  .Into(window.RandomText)
                                  .OnClick(Bind(window, &SwitchWithWindow::RandomClicked)),
                          })
                  .Gap(Metrics::WideGap));
  // The list returns to its top as the show clip starts, unless the window is already closing.
  root.Get<Animator>().Define(kit::kWindowShowClip).OnStart(Bind(window, &SwitchWithWindow::ScrollTop));
}

const RegisteredTemplate kTemplate("SwitchWithWindow", BuildSwitchWithWindow);

}  // namespace
}  // namespace kib
