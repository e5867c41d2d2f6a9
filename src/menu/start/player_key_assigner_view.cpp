#include "menu/start/emblem.hpp"
#include "menu/start/player_key_assigner.hpp"
#include "menu/start/welcome_window.hpp"
#include "theme/kit.hpp"

namespace kib {

PlayerKeyAssigner& AddPlayerKeyAssigner(Node& canvas, WelcomeWindow& owner) {
  Node& root = kit::Add(canvas, kit::Box().Named("PlayerKeyAssigner").Hidden());
  auto& assigner = root.Add<PlayerKeyAssigner>();
  assigner.welcomeWindow = owner;
  kit::Add(root, Emblem(158).At(Anchor::Center, {0, 400}));
  kit::Add(root,
           kit::Panel({
                          kit::Row({
                              kit::Emoji("🔑", 64),
                              kit::Title(Tr("TITLE_ENTER_PLAYER_KEY")).OneLine().Grow().Into(assigner.CaptionText),
                          }),
                          kit::Hint(Tr("ASSIGN_KEY_HINT")),
                          kit::Field(Tr("TITLE_PLAYER_KEY"), {.content = TextContent::Masked})
                              .Named("KeyText")
                              .Into(assigner.KeyText),
                          kit::Row({
                              kit::QuietButton(Tr("BTN_CANCEL"))
                                  .Grow()
                                  .Into(assigner.CancelText)
                                  .OnClick(Bind(assigner, &PlayerKeyAssigner::BackClicked))
                                  .ClickSound(),
                              kit::MainButton(Tr("BTN_SAVE"))
                                  .Grow()
                                  .Into(assigner.AssignText)
                                  .OnClick(Bind(assigner, &PlayerKeyAssigner::CheckClicked))
                                  .ClickSound(),
                          }),
                      })
               .Gap(Metrics::WideGap)
               .Width(960));
  assigner.KeyText->OnSubmit.Add(assigner, [&assigner](const std::string&) { assigner.CheckClicked(); });
  FadeInWhenShown(root);
  return assigner;
}

}  // namespace kib
