#include "menu/start/start_screens.hpp"

#include "menu/start/emblem.hpp"
#include "menu/start/profile_maker.hpp"
#include "menu/start/welcome_window.hpp"
#include "menu/vok_game.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {

void AddStartScreens(Node& canvas, VokGame& game) {
  const kit::Element caption =
      kit::Heading().FontSize(TypeScale::Large).Tint(Palette::SoftText).Into(game.loadingCaption);
  kit::Add(canvas, ConnectingScreen(caption).Named("LoadingLogo").Into(game.loadingLogo));
  kit::Add(canvas, kit::Spinner().At(Anchor::Center, {0, -260}).Hidden().Into(game.LoginLoadingIcon));
  game.welcomeWindow = AddWelcomeWindow(canvas);
  game.profileEditor = AddProfileMaker(canvas).GetNode();
  kit::Add(canvas, kit::Shower(kit::Snow()).Named("Snow").Hidden().Into(game.snoweffect));
  // In front, its flakes would fall over every text.
  game.snoweffect->SetSiblingIndex(0);
}

}  // namespace kib
