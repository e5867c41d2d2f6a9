/*
 * Turns a player's presence into the text and the mark that the lists show. Both entry points
 * first ask OutsideAGame, and go on to the lobby's state only when it has no answer. They differ
 * in what they make of a player with a lobby.
 */
#include "social/friend_status.hpp"

#include <algorithm>

#include "catalogue/props.hpp"
#include "model/account_presence.hpp"
#include "services/translator.hpp"
#include "social/qx_friend_list.hpp"

namespace kib {
namespace {

constexpr int kLongAgoDays = 100;
constexpr std::array<std::string_view, 4> kScreensOfAGame{"Game", "GamePlaying", "Lobby", "WinScreen"};

// Gives nothing for an online player with a lobby who is not watching. Watching is tested before
// the lobby's id, so a watcher is busy with or without one.
std::optional<FriendStatus> OutsideAGame(const AccountPresence& presence) {
  if (!presence.Online) {
    std::string ago = Props::GetFormattedTimeAgo(presence.ConTime, kLongAgoDays);
    // An empty age is replaced by the words for a long time ago.
    if (ago.empty()) ago = Translator::Get("FR_A_LONG_TIME_AGO");
    return FriendStatus{Translator::Get("FR_FRIENDSTATE_ONLINE_AGO", ago), FriendStatus::kOffline};
  }
  if (presence.Screen == "Watching") return FriendStatus{Translator::Get("FR_GAMESTATE_WATCHING"), FriendStatus::kBusy};
  if (presence.GameUID != "0") return std::nullopt;
  return FriendStatus{QXFriendList::TranslateScreen(presence.Screen), FriendStatus::kAvailable};
}

FriendStatus InAGame(const std::string& gameState) {
  return {Translator::Get("FR_GAMESTATE_INGAME") + " - " + QXFriendList::TranslateScreen(gameState),
          IsBetweenGames(gameState) ? FriendStatus::kAvailable : FriendStatus::kBusy};
}

}  // namespace

FriendStatus FriendStatus::OfFriend(const AccountPresence& presence) {
  if (const auto status = OutsideAGame(presence)) return *status;
  // With a lobby and the screen Game, the state Playing gives busy and Ended gives available. On a
  // screen outside the list the state is not told, and the friend counts as available.
  if (std::ranges::count(kScreensOfAGame, presence.Screen) > 0) return InAGame(presence.GameState);
  return {Translator::Get("FR_GAMESTATE_INGAME"), kAvailable};
}

FriendStatus FriendStatus::OfFound(const AccountPresence& presence) {
  if (const auto status = OutsideAGame(presence)) return *status;
  const std::string& state = presence.GameState;
  // Any state but InLobby and Ended is told as Playing, and is therefore marked busy.
  return InAGame(state == "InLobby" || state == "Ended" ? state : "Playing");
}

bool IsBetweenGames(const std::string& gameState) {
  return gameState == "InLobby" || gameState == "Ended" || gameState == "WinScreen";
}

}  // namespace kib
