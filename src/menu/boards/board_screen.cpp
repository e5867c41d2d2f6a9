/*
 * Builds the heading and the close button of a board, ties the logo and caption to the caller's
 * fields, and leads from the board back to the menu. `LeaveBoard` undoes the confetti and the end
 * background that a board switches on when it loads.
 */
#include "menu/boards/board_screen.hpp"

#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/background.hpp"
#include "social/qx_player_profile.hpp"
#include "theme/kit.hpp"
#include "theme/logo.hpp"

namespace kib {

kit::Element BoardHeading(Ref<Node>& logo, Ref<Label>& caption) {
  // The boards scale the logo by `kBoardLogoScale` in `Start`, so its box reserves 2 * 72 * 1.4 =
  // 201.6 in width.
  constexpr float kLogoHeight = 72;
  return kit::Row(
             {
                 kit::Box({kit::Logo(kLogoHeight).Into(logo)}).Size(2 * kLogoHeight * kBoardLogoScale, kLogoHeight),
                 kit::Title().FontSize(TypeScale::Display).OneLine().Shadowed().Grow().Into(caption),
             })
      .Gap(Metrics::ScreenMargin);
}

kit::Element BoardCloseButton(Action onClick) {
  return kit::RoundButton("close")
      .Named("Close")
      .At(Anchor::TopRight, {-Metrics::ScreenMargin, -Metrics::ScreenMargin})
      .ClickSound()
      .OnClick(std::move(onClick));
}

void LeaveBoard(Node& board, MainMenu& menu) {
  menu.SetActive(true);
  VokGame::instance->StopConfetti();
  Background::instance->ShowMenuBackground();
  VokGame::instance->mainBar->SetActive(true);
  board.SetActive(false);
}

void OpenLeaderboardProfile(const std::string& playerId) {
  // Set before the request, so it is in place whenever the reply arrives.
  QXPlayerProfile::ProfileLoadOrigin = "Leaderboard";
  Connection::RequestSimpleProfile(playerId);
}

}  // namespace kib
