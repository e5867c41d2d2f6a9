/*
 * Builds the template from which InviteToast::Show makes its toasts. The component is added first,
 * so that the description label can be stored in it and both buttons can be bound to its methods.
 */
#include "services/sound_system.hpp"
#include "social/invite_toast.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildInviteToast(Node& root) {
  auto& toast = root.Add<InviteToast>();
  toast.InviteSound = SoundSystem::BuiltIn("invite");
  const kit::Element texts = kit::Column({
      kit::Hint(Tr("INVITE_TOAST_TITLE")).OneLine(),
      kit::Heading().FontSize(TypeScale::Button).OneLine().Into(toast.DescriptionText),
  });
  // The height of 144 has to stay below the 170 units between two places, which leaves a gap of
  // 26. The pill starts at alpha 0, and the toast's Step brings it up to actualAlpha.
  kit::Apply(root, kit::Pill({
                                 kit::Emoji("💌", 64),
                                 texts.Gap(0).Grow(),
                                 kit::SmallButton(Tr("BTN_JOIN"), kit::Tone::Main)
                                     .Named("Accept")
                                     .ClickSound()
                                     .OnClick(Bind(toast, &InviteToast::AcceptClicked)),
                                 kit::IconButton("close").Named("Decline").ClickSound().OnClick(
                                     Bind(toast, &InviteToast::DeclineClicked)),
                             })
                       .Radius(Metrics::PanelRadius)
                       .Outlined(Palette::Selected)
                       .Gap(Metrics::Gap)
                       .Pad({.left = Metrics::WideGap, .right = Metrics::SmallGap})
                       .Size(660, 144)
                       .At(Anchor::Top)
                       .Solid()
                       .Faded(0));
}

const RegisteredTemplate kTemplate("QXInviteToast", BuildInviteToast);

}  // namespace
}  // namespace kib
