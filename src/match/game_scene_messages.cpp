/*
 * Leads each queued message from the host to the handler for its command and holds the small
 * readers that handlers share. HandleNextMessage calls ParseMessage, which looks the command up in
 * one table and runs the member function found there on this scene. ApplyLobby and ReadCards turn
 * the text in a message into lobby and card data, for example for OnJoinRoom and
 * OpenFastPickWindow. A new command needs both a handler and a row in the table.
 */
#include "base/text.hpp"
#include "match/game_scene.hpp"
#include "net/command_table.hpp"
#include "net/exception_reporter.hpp"

namespace kib {

void GameScene::ParseMessage(RJMMessage& message) {
  using Table = CommandTable<GameScene>;
  // Built once, on the first message, and then used by later scenes too. That works because the
  // rows hold member pointers and no scene; Dispatch is given the scene to run them on. The names
  // must match the host's spelling exactly, odd ones such as "SpecatorsUpdate" included. Commands
  // marked kIgnored are known here but have no handler in this scene.
  static const Table kHandlers{
      {"ChooseSpotStart", &GameScene::OnChooseSpotStart},
      {"PlayersOnSceneState", &GameScene::OnPlayersOnSceneState},
      {"PlayerSessions", &GameScene::OnPlayerSessions},
      {"PreparedAndStarted", &GameScene::OnPreparedAndStarted},
      {"RestoreGameConnection", &GameScene::OnRestoreGameConnection},
      {"IWasLate", &GameScene::OnIWasLate},
      {"StartGame", &GameScene::OnStartGame},

      {"FirstTurn", &GameScene::OnFirstTurn},
      {"NextTurn", &GameScene::OnNextTurn},
      {"StartTicking", &GameScene::OnStartTicking},
      {"ColorRequest", &GameScene::OnColorRequest},
      {"DirectionChanged", &GameScene::OnDirectionChanged},
      {"Skipped", &GameScene::OnSkipped},
      {"SaidVok", &GameScene::OnSaidVok},
      {"VokFailed", &GameScene::OnVokFailed},
      {"ExecuteBotTurn", &GameScene::OnExecuteBotTurn},

      {"Place", &GameScene::OnPlace},
      {"PlaceFail", &GameScene::OnPlaceFail},
      {"PlayerDrew", &GameScene::OnPlayerDrew},
      {"DrawFail", &GameScene::OnDrawFail},
      {"ColorChosen", &GameScene::OnColorChosen},
      {"CardHovered", &GameScene::OnCardHovered},

      {"BlackHoleTriggered", &GameScene::OnBlackHoleTriggered},
      {"TurnStolen", &GameScene::OnTurnStolen},
      {"SwitchWithRequest", &GameScene::OnSwitchWithRequest},
      {"CardsSwitched", &GameScene::OnCardsSwitched},
      {"WildWatcherStart", &GameScene::OnWildWatcherStart},
      {"SpecialCardsDisarmed", &GameScene::OnSpecialCardsDisarmed},
      {"CardNumbersShuffled", &GameScene::OnCardNumbersShuffled},
      {"SkipAll", &GameScene::OnSkipAll},

      {"SideFlipped", &GameScene::OnSideFlipped},
      {"BombStartTicking", &GameScene::OnBombStartTicking},
      {"BombStopTickingForCard", &GameScene::OnBombStopTickingForCard},
      {"BombPlayerBoomed", &GameScene::OnBombPlayerBoomed},
      {"StartFastPicking", &GameScene::OnStartFastPicking},
      {"StopFastPicking", &GameScene::OnStopFastPicking},
      {"PlayerFastPickedCard", &GameScene::OnPlayerFastPickedCard},
      {"TimeExpiredPunishment", &GameScene::OnTimeExpiredPunishment},
      {"RulesChanging", &GameScene::OnRulesChanging},

      {"ThrowTomato", &GameScene::OnThrowTomato},
      {"TomatoGiven", &GameScene::OnTomatoGiven},
      {"TomatoTaken", &GameScene::OnTomatoTaken},

      {"RoundEnd", &GameScene::OnRoundEnd},
      {"PlayerWon", &GameScene::OnPlayerWon},
      {"MyWinResults", &GameScene::OnMyWinResults},
      {"PaidForGame", &GameScene::OnPaidForGame},
      {"SessionStats", &GameScene::OnSessionStats},
      {"ProgressPropertyChanged", &GameScene::OnProgressPropertyChanged},
      {"BroadcastProgressProperties", &GameScene::OnBroadcastProgressProperties},
      {"TournamentGameFinished", &GameScene::OnTournamentGameFinished},
      {"TournamentSerializedDataReceived", &GameScene::OnTournamentSerializedDataReceived},

      {"GameChat", &GameScene::OnGameChat},
      {"CustomChat", &GameScene::OnCustomChat},
      {"Reaction", &GameScene::OnReaction},
      {"PlayerLeft", &GameScene::OnPlayerLeft},
      {"PlayerRejoined", &GameScene::OnPlayerRejoined},
      {"MasterChanged", &GameScene::OnMasterChanged},
      {"RenamePlayer", &GameScene::OnRenamePlayer},
      {"JoinRoom", &GameScene::OnJoinRoom},
      {"GotKicked", &GameScene::OnGotKicked},
      {"AFKKicked", &GameScene::OnAFKKicked},
      {"LeaveRequest", &GameScene::OnLeaveRequest},
      {"SpecatorsUpdate", &GameScene::OnSpecatorsUpdate},
      {"GetWatchers", &GameScene::OnGetWatchers},
      {"ShowSimpleProfile", &GameScene::OnShowSimpleProfile},
      {"Login", &GameScene::OnLogin},

      {"FlipSideChanged", Table::kIgnored},
      {"WildSightStart", Table::kIgnored},
      {"WildSightStop", Table::kIgnored},
      {"WildWatcherStop", Table::kIgnored},
      {"TournamentGameStarted", Table::kIgnored},
  };
  // The command is part of the label, so a report tells which message failed. The failure stays
  // with that message, and the frame that delivered it carries on. The message is passed on as
  // changeable, since handlers take their arguments out of it one after another.
  ExceptionReporter::Guarded("GameScene ParseMessage " + message.Command(),
                             [&] { kHandlers.Dispatch(*this, message); });
}

void GameScene::ApplySeatList(std::string_view line) { Connection::RecacheSessions(SplitSeatList(line)); }

void GameScene::ApplyLobby(std::string_view line) {
  // There is no lobby until the first data arrives, which is why other handlers test MyLobby
  // before using it. Later data updates the same object, so whoever shares the pointer sees the
  // new values.
  if (!Connection::MyLobby) Connection::MyLobby = std::make_shared<LobbyGameStamp>();
  Connection::MyLobby->UpdateData(line);
}

// Reads one card per line and keeps their order. The result may be empty; OpenFastPickWindow then
// opens no window.
std::vector<CardPtr> GameScene::ReadCards(std::string_view lines) {
  constexpr std::size_t kLongestBlank = 5;
  std::vector<CardPtr> cards;
  for (std::string_view line : SplitViews(lines, '\n')) {
    // Lines of up to five characters count as blank, so a stray line end or a few spaces do not
    // become a card; a line of six is read.
    if (line.size() > kLongestBlank) cards.push_back(std::make_shared<QXDoubleSidedData>(line));
  }
  return cards;
}

}  // namespace kib
