#pragma once

#include <string>

#include "theme/element.hpp"

// What the achievements and the leaderboard have in common.
namespace kib {

class Label;
class MainMenu;

inline constexpr float kBoardLogoScale = 1.4f;

/// The logo and the title side by side.
kit::Element BoardHeading(Ref<Node>& logo, Ref<Label>& caption);
/// In the top right corner of the screen.
kit::Element BoardCloseButton(Action onClick);

/// Hides `board`, and brings back the menu with its backdrop and player bar.
void LeaveBoard(Node& board, MainMenu& menu);

void OpenLeaderboardProfile(const std::string& playerId);

}  // namespace kib
