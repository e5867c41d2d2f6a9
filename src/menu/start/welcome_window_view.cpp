#include "menu/start/emblem.hpp"
#include "menu/start/player_key_assigner.hpp"
#include "menu/start/welcome_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kPortraitSize = 216;
constexpr float kRoomForBunny = 112;

/// Shows the key for as long as it is pressed.
class KeyArea final : public Component {
 public:
  explicit KeyArea(Ref<WelcomeWindow> window) : window_(std::move(window)) {}

 private:
  void OnPointerEnter(const PointerEvent&) override { window_->CopyKeyEnter(); }
  void OnPointerExit(const PointerEvent&) override { window_->CopyKeyLeave(); }
  void OnPointerDown(const PointerEvent&) override { window_->ShowKey(true); }
  void OnPointerUp(const PointerEvent&) override { window_->ShowKey(false); }

  Ref<WelcomeWindow> window_;
};

kit::Element Greeting(WelcomeWindow& window) {
  return kit::Row({
                      kit::Box({
                                   kit::Circle(Palette::Cream, kPortraitSize).Shadowed(),
                                   kit::Avatar(kPortraitSize - Metrics::Gap).Into(window.Avatar),
                               })
                          .Size(kPortraitSize),
                      kit::Column({
                                      kit::Text().FontSize(TypeScale::Title).Height(104).Into(window.NickText),
                                      kit::MainButton(Tr("WW_PLAY"), "play_arrow")
                                          .Height(Metrics::ControlHeight)
                                          .Named("Play")
                                          .OnClick(Bind(window, &WelcomeWindow::Play))
                                          .ClickSound(),
                                  })
                          .Gap(Metrics::SmallGap)
                          .Grow(),
                  })
      .Gap(kRoomForBunny);
}

kit::Element KeyRow(WelcomeWindow& window) {
  const kit::Element key = kit::Column({
                                           kit::Row({
                                               kit::Hint(Tr("TITLE_PLAYER_KEY"))
                                                   .FontSize(TypeScale::Small)
                                                   .Tint(Palette::Main)
                                                   .Into(window.PlayerKeyCaptionText),
                                               kit::Hint(Tr("WW_LOGIN_AND_PASS_IN_ONE"))
                                                   .FontSize(TypeScale::Small)
                                                   .OneLine()
                                                   .Grow()
                                                   .Into(window.LoginAndPassInOne),
                                           }),
                                           kit::Text().OneLine().Height(40).Into(window.PlayerKeyText),
                                       })
                               .Gap(0);
  return kit::Row({
                      kit::Row({kit::Icon("vpn_key", 40).Tint(Palette::Hint), key.Grow()})
                          .Grow()
                          .Named("PlayerKey")
                          .Solid()
                          .Attach<KeyArea>(Ref(window)),
                      kit::SmallButton(Tr("BTN_COPY"))
                          .Into(window.CopyText)
                          .OnClick(Bind(window, &WelcomeWindow::CopyKeyClick))
                          .ClickSound(),
                  })
      .Pad({24, 12, 12, 12})
      .Background(Palette::Well, Metrics::ControlRadius);
}

kit::Element Choice(const char* key, Ref<Label>& caption, Action action) {
  return kit::SmallButton(Tr(key), kit::Tone::Quiet).Grow().Into(caption).OnClick(std::move(action)).ClickSound();
}

}  // namespace

WelcomeWindow& AddWelcomeWindow(Node& canvas) {
  Node& root = kit::Add(canvas, kit::Box().Fill().Named("WelcomeWindow").Hidden());
  auto& window = root.Add<WelcomeWindow>();
  kit::Add(root, Emblem(190).At(Anchor::Center, {0, 380}));
  kit::Add(root, kit::Panel({
                                Greeting(window),
                                KeyRow(window),
                                kit::Row({
                                    Choice("WW_CHANGE_NICK_OR_AVATAR", window.ChangeNickOrAvatarText,
                                           Bind(window, &WelcomeWindow::Change)),
                                    Choice("WW_BTN_RECOVER_ACCOUNT", window.RecoverAccountText,
                                           Bind(window, &WelcomeWindow::AssignClicked)),
                                    Choice("WW_I_LOST_ACCOUNT", window.LostAccountText,
                                           Bind(window, &WelcomeWindow::LostAccountClicked)),
                                }),
                            })
                     .Pad(32)
                     .Gap(20)
                     .Width(940)
                     .At(Anchor::Center, {0, -132})
                     .Into(window.Panel));
  FadeInWhenShown(root);
  window.assignWindow = AddPlayerKeyAssigner(canvas, window).GetNode();
  return window;
}

}  // namespace kib
