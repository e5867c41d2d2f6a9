#include "menu/start/emblem.hpp"
#include "menu/start/profile_maker.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 128;
constexpr int kAvatarColumns = 9;

kit::Element NameStep(ProfileMaker& maker) {
  return kit::Column(
             {
                 kit::Text(Tr("PMAKER_NAME_HINT")).Tint(Palette::Hint).Centered(),
                 kit::Field(Tr("PMAKER_NAME_PLACEHOLDER")).Named("NickName").Height(112).Into(maker.nickNameField),
                 kit::MainButton(Tr("BTN_CONTINUE"), "arrow_forward")
                     .Height(112)
                     .Into(maker.ContinueText)
                     .OnClick(Bind(maker, &ProfileMaker::NickNameConfirmed))
                     .ClickSound(),
             })
      .Gap(32)
      .Width(860);
}

kit::Element AvatarStep(ProfileMaker& maker) {
  return kit::GridList({.size = {kAvatarSize, kAvatarSize}, .columns = kAvatarColumns})
      .Height(540)
      .Width(kAvatarColumns * (kAvatarSize + Metrics::Gap) + Metrics::WideGap)
      .Into(maker.AvatarList)
      .ContentInto(maker.AvatarsContent);
}

void BuildAvatarItem(Node& root) { kit::Apply(root, kit::ButtonAround(kit::Avatar(kAvatarSize)).ClickSound()); }

}  // namespace

ProfileMaker& AddProfileMaker(Node& canvas) {
  Node& root = kit::Add(canvas, kit::Box().Fill().Named("ProfileMaker").Hidden());
  auto& maker = root.Add<ProfileMaker>();
  maker.AvatarListTemplate = Template("Avatar", BuildAvatarItem);
  kit::Add(root, kit::Column({
                                 Emblem(190),
                                 kit::Panel({
                                                kit::Title().Centered().Into(maker.WindowTitle),
                                                NameStep(maker).Into(maker.Step1),
                                                AvatarStep(maker).Hidden().Into(maker.Step2),
                                            })
                                     .Gap(Metrics::WideGap),
                             })
                     .AlignX(Align::Center)
                     .Gap(56));
  maker.nickNameField->OnSubmit.Add(maker, [&maker](const std::string&) { maker.NickNameConfirmed(); });
  FadeInWhenShown(root);
  return maker;
}

}  // namespace kib
