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
/// From the results of a watched match at the test table back to the own lobby, as the host sends the player there.
/// Nothing counts as sent before "BackToLobby".
void ReturnToTheLobbyAfterAMatch(Harness& game);
/// Scrolls that screen until `row` is in the middle of the view, and gives `row`.
Node& ScrollTo(CreateLobbyContent& screen, Node& row);

/// A lobby as the browser's list gives it. `rest` is the record from its password flag on, such as "0,InLobby,,1,12".
std::string CompactLobby(std::string_view uid, const std::vector<std::string>& names, std::string_view rest);
/// From the logged-in menu to the browser, which is answered with these entries.
void BrowseLobbies(Harness& game, const std::vector<std::string>& entries);
void ReportLobbyList(Harness& game, const std::vector<std::string>& entries);

}  // namespace kib
