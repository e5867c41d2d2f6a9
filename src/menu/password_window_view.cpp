/*
 * Builds one input window for several uses and leaves its wording to the controller, which gets
 * the field, its placeholder and the submit button's label.
 */
#include "menu/password_window_view.hpp"

#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {

void AddPasswordWindow(Node& canvas, VokGame& game) {
  const kit::Element buttons = kit::Row({
      kit::QuietButton(Tr("BTN_CANCEL"))
          .Named("Cancel")
          .Grow()
          .ClickSound()
          .OnClick(Bind(game, &VokGame::PasswordCancel)),
      kit::MainButton()
          .Named("Submit")
          .Grow()
          .ClickSound()
          .OnClick(Bind(game, &VokGame::PasswordSubmit))
          .Into(game.PasswordSubmitText),
  });

  Node& root = kit::Add(canvas, kit::Box().Named("PasswordWindow").Hidden().Into(game.PasswordInputWindow));
  kit::StillWindow(root, {.width = 820},
                   kit::Column({
                                   kit::Emblem("keyboard"),
                                   kit::Field().Into(game.PasswordInputText),
                                   buttons.Gap(Metrics::WideGap),
                               })
                       .Gap(Metrics::ScreenMargin));
  // Read only after the window is built, as that is what fills PasswordInputText.
  game.PasswordInputTextPlaceholder = game.PasswordInputText->Placeholder;
  // Submitting from the field does the same as the button; the text passed along is ignored.
  game.PasswordInputText->OnSubmit.Add(game, [&game](const std::string&) { game.PasswordSubmit(); });
}

}  // namespace kib
