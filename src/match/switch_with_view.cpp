/*
 * Lays out the SwitchWith panel and registers it as a template under that name. Each avatar
 * carries an AvatarHover that passes its index to the panel, which then shows or hides the name
 * tag. The tree must keep the shape that the panel walks by child position.
 */
#include "match/switch_with.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 88;

/// Tells the panel when the pointer is over one of its avatars.
class AvatarHover final : public Component {
 public:
  AvatarHover(Ref<SwitchWith> panel, int index) : panel_(std::move(panel)), index_(index) {}

 private:
  void OnPointerEnter(const PointerEvent&) override { panel_->PointerEnter(index_); }
  void OnPointerExit(const PointerEvent&) override { panel_->PointerExit(index_); }

  Ref<SwitchWith> panel_;
  int index_;
};

void BuildSwitchWith(Node& root) {
  auto& panel = root.Add<SwitchWith>();
  kit::Elements avatars;
  for (int index = 0; index < SwitchWith::kAvatars; ++index) {
    // The badge must stay the avatar's first child, because NameTag finds it there, and
    // PrepareAvatar writes to the badge's own first child. Avatars are collected in loop order, so
    // the hover index also addresses AvatarItems and avatarsEnabled.
    avatars.push_back(kit::Avatar(kAvatarSize)
                          .Children({kit::Badge({}, Palette::Selected).At(Anchor::Top, {0, 40}).Hidden()})
                          .Solid()
                          .Attach<AvatarHover>(Ref(panel), index)
                          .Into(panel.AvatarItems));
  }
  const Vec2 bar = SwitchWith::kFullBar;
  // The fill starts at the full width of its well; Step then narrows it from the same kFullBar.
  const kit::Element fill = kit::Shape(Palette::Main, kFullyRound).Size(bar.x, bar.y).At(Anchor::Left);
  // Both references name the same node, so ToggleWindow fades and scales the title, avatars and
  // bar together.
  kit::Apply(
      root,
      kit::Panel({
                     kit::Heading(Tr("SWITCHW_TITLE")).Centered(),
                     kit::Row(avatars).Pad({0, Metrics::WideGap, 0, 0}).AlignX(Align::Center),
                     kit::Shape(Palette::Well, kFullyRound).Size(bar.x, bar.y).Children({fill.Into(panel.fillValue)}),
                 })
          .Gap(Metrics::WideGap)
          .At(Anchor::Center)
          .Faded()
          .Into(panel.canvasGroup)
          .Into(panel.rectTransform));
}

const RegisteredTemplate kTemplate("SwitchWith", BuildSwitchWith);

}  // namespace
}  // namespace kib
