#pragma once

#include "model/lobby_game_stamp.hpp"

namespace kib {

class CreateLobbyContent;
class Harness;
class Node;

/// Ann's lobby with the usual rules and up to eight players, of whom the third is a bot. Its code is "k7Qp2".
LobbyGameStamp SampleLobby(int players);
/// Answers the menu's poll with this lobby.
void ReportLobby(Harness& game, const LobbyGameStamp& lobby);
/// From the logged-in menu to the screen of this lobby.
CreateLobbyContent& EnterLobby(Harness& game, const LobbyGameStamp& lobby);
/// Scrolls that screen until `row` is in the middle of the view, and gives `row`.
Node& ScrollTo(CreateLobbyContent& screen, Node& row);

}  // namespace kib
