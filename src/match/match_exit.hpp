#pragma once

/// The steps out of a match, which the table and the results share.
namespace kib::MatchExit {

/// Covers the screen while the server is told; an error box follows when that takes too long.
void ShowLeavingWindow(int timeoutSeconds = 10);
/// Goes through the reset scene to the menu, which logs in again at once.
void ReturnToMenu();
/// The same, after closing the loading windows and forgetting the room.
void LeaveRoom();

}  // namespace kib::MatchExit
