/*
 * Hands each incoming server message to the member function registered for its command word, and
 * offers a wrapper for handlers that may fail without harm. The handlers get the message by
 * reference and take its fields one after another, so the order of the reads in a handler has to
 * match the order in which the fields were sent. The wrapper turns an exception into a debug line,
 * so its caller goes on as if the work had ended.
 */
#include "base/log.hpp"
#include "menu/vok_game.hpp"
#include "net/command_table.hpp"
#include "net/exception_reporter.hpp"

namespace kib {

void VokGame::ParseMessage(RJMMessage& message) {
  // Built once, on the first call, and shared by later ones. It holds member pointers but no
  // object, which is why Dispatch also needs *this. The keys are protocol words, not captions:
  // respelling one here, even "CheckGameAvaiability", cuts its handler off from messages that
  // carry the present word. A new command needs a row here and a member that takes RJMMessage&.
  static const CommandTable<VokGame> kHandlers{
      {"Login", &VokGame::OnLogin},
      {"Register", &VokGame::OnRegister},
      {"Hi", &VokGame::OnHi},
      {"CheckAdminRights", &VokGame::OnCheckAdminRights},
      {"CoinsUpdate", &VokGame::OnCoinsUpdate},
      {"RefBonus", &VokGame::OnRefBonus},
      {"AchClaim", &VokGame::OnAchClaim},
      {"BuyItemRequest", &VokGame::OnBuyItemRequest},
      {"GotRenamed", &VokGame::OnGotRenamed},
      {"GotBanned", &VokGame::OnGotBanned},
      {"IPBanned", &VokGame::OnIPBanned},
      {"EventStarted", &VokGame::OnEventStarted},

      {"CreateRoom", &VokGame::OnCreateRoom},
      {"JoinRoom", &VokGame::OnJoinRoom},
      {"GetMyRoomState", &VokGame::OnGetMyRoomState},
      {"PlayerJoined", &VokGame::OnPlayerJoined},
      {"PlayerLeft", &VokGame::OnPlayerLeft},
      {"LeaveRequest", &VokGame::OnLeaveRequest},
      {"GotKicked", &VokGame::OnGotKicked},
      {"ReconnectToLobby", &VokGame::OnReconnectToLobby},
      {"GetRoomList", &VokGame::OnGetRoomList},
      {"GetRoomListMini", &VokGame::OnGetRoomListMini},

      {"Kick", &VokGame::OnKick},
      {"SetTeam", &VokGame::OnSetTeam},
      {"StartGame", &VokGame::OnStartGame},
      {"GameStarted", &VokGame::OnGameStarted},
      {"LobbyAddBot", &VokGame::OnLobbyAddBot},
      {"PropertyChange", &VokGame::OnPropertyChange},
      {"MarkLobbyAsFriendly", &VokGame::OnMarkLobbyAsFriendly},
      {"SavePreset", &VokGame::OnSavePreset},
      {"LoadPreset", &VokGame::OnLoadPreset},
      {"LoadAllPresets", &VokGame::OnLoadAllPresets},
      {"ReloadSavedLobbySettings", &VokGame::OnReloadSavedLobbySettings},
      {"GameChat", &VokGame::OnGameChat},

      {"JoinMatchmaking", &VokGame::OnJoinMatchmaking},
      {"MatchmakingAboutToStart", &VokGame::OnMatchmakingAboutToStart},
      {"JoinQueue", &VokGame::OnJoinQueue},
      {"JoinDirectly", &VokGame::OnJoinDirectly},
      {"WatchRequest", &VokGame::OnWatchRequest},
      {"BackToGame", &VokGame::OnBackToGame},
      {"CheckGameAvaiability", &VokGame::OnCheckGameAvaiability},

      {"TournamentOpen", &VokGame::OnTournamentOpen},
      {"TournamentStarted", &VokGame::OnTournamentStarted},
      {"TournamentGameStarted", &VokGame::OnTournamentGameStarted},
      {"TournamentSerializedDataReceived", &VokGame::OnTournamentSerializedDataReceived},
      {"TournamentBettingStart", &VokGame::OnTournamentBettingStart},
      {"TournamentBettingStop", &VokGame::OnTournamentBettingStop},
      {"TournamentBetAccepted", &VokGame::OnTournamentBetAccepted},

      {"Chat", &VokGame::OnChat},
      {"ChatSpam", &VokGame::OnChatSpam},
      {"MessageDeleted", &VokGame::OnMessageDeleted},

      {"GetChatAndStats", &VokGame::OnGetChatAndStats},
      {"GetGlobalStats", &VokGame::OnGetGlobalStats},
      {"TopPlatformChanged", &VokGame::OnTopPlatformChanged},
      {"GetLeaderboardChunk", &VokGame::OnGetLeaderboardChunk},
      {"LeaderboardPersonalStats", &VokGame::OnLeaderboardPersonalStats},

      {"MyMessages", &VokGame::OnMyMessages},
      {"GetFriends", &VokGame::OnGetFriends},
      {"FindFriend", &VokGame::OnFindFriend},
      {"ShowSimpleProfile", &VokGame::OnShowSimpleProfile},
      {"ManagePlayer", &VokGame::OnManagePlayer},
  };
  // Reported before the dispatch, so the record names the command even if its handler throws.
  ExceptionReporter::Info("VokGame ParseMessage (" + message.Command() + ")");
  kHandlers.Dispatch(*this, message);
}

// Runs the work before returning, so a lambda passed in may capture the caller's locals by
// reference. The handler name serves just the log line.
void VokGame::Quietly(std::string_view handler, FunctionRef<void()> work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Steps finished before the throw are not undone. Exceptions not derived from std::exception
    // still reach the caller.
    Log::Debug("{} stopped: {}", handler, error.what());
  }
}

}  // namespace kib
