/*
 * Builds the two advert windows, the wait box for a rewarded video and the blocker notice, and
 * registers each under the name of its component. Each builder adds the component to the root
 * first, then binds the button to it and fills its references during layout.
 */
#include "menu/adverts/ad_blocked_canvas.hpp"
#include "menu/adverts/rewarded_video_wait_box.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildWaitBox(Node& root) {
  auto& box = root.Add<RewardedVideoWaitBox>();
  // The emblem's first child becomes spinObject, so that child has to stay first in the emblem's
  // row.
  kit::StillWindow(root, {.width = 760},
                   kit::Column({
                                   kit::Emblem("camera").With([&box](Node& row) { box.spinObject = row.Child(0); }),
                                   kit::Title(Tr("TITLE_VIDEO_AD")).Centered(),
                                   kit::Text(Tr("RW_PLEASE_WAIT")).Centered().TextColor(Palette::SoftText),
                                   kit::QuietButton(Tr("BTN_CANCEL"))
                                       .Named("Cancel")
                                       .ClickSound()
                                       .OnClick(Bind(box, &RewardedVideoWaitBox::CancelClicked)),
                               })
                       .Gap(Metrics::WideGap));
}

void BuildBlockerNotice(Node& root) {
  auto& notice = root.Add<AdBlockedCanvas>();
  // The bar is given as full and stored in FillImage, which AdBlockedCanvas::Step drains; the
  // button goes to OkayButton, which the same Step unlocks.
  kit::StillWindow(root, {.width = 900},
                   kit::Column({
                                   kit::Emblem("favorite", Palette::Alert),
                                   kit::Title(Tr("ADBLOCK_TITLE")).Centered(),
                                   kit::Text(Tr("ADBLOCK_MESSAGE")).Centered().TextColor(Palette::SoftText),
                                   kit::ProgressBar(notice.FillImage, 1),
                                   kit::MainButton(Tr("BTN_CONTINUE"))
                                       .Named("Okay")
                                       .ClickSound()
                                       .OnClick(Bind(notice, &AdBlockedCanvas::OkayClicked))
                                       .Into(notice.OkayButton),
                               })
                       .Gap(Metrics::WideGap));
  // This has to follow the layout, which sets OkayButton. It keeps the button locked until Step
  // first runs; from then on Step decides by the bar.
  notice.OkayButton->SetInteractable(false);
}

// These constants register the builders during static initialization, so both windows can be
// opened by name afterwards.
const RegisteredTemplate kWaitBox("RewardedVideoWaitBox", BuildWaitBox);
const RegisteredTemplate kBlockerNotice("AdBlockedCanvas", BuildBlockerNotice);

}  // namespace
}  // namespace kib
