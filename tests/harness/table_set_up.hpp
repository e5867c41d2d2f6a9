#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "model/player_session.hpp"
#include "model/qx_turn_progress.hpp"
#include "model/rjm_message.hpp"

namespace kib {

class GameScene;
class Harness;

/// A card from its name, which is also its uid. A face is a colour and a number or type ("Red 7", "Blue Skip"), or a
/// type alone ("WildBomb"). The dark face follows a "/", and a "#" with any text tells twins apart: "Red 7/Blue 2#b".
CardPtr MakeCard(std::string_view name);
/// Those cards, one on each line and in base64, as "PlayerDrew" carries them.
std::string PackCards(const std::vector<std::string>& names);

struct TableOptions {
  int seats = 4;
  /// Ann's slot; with -1 she watches.
  int mySlot = 0;
  /// The others get as many cards, named "Green 3#1.0" and the like.
  std::vector<std::string> hand{"Red 2", "Blue 5", "Yellow 7", "Green Skip", "Red Draw2", "WildBomb"};
  std::string topCard = "Blue 7";
  /// On top of a lobby's defaults. With "Flip" on, a card that names no dark face gets one.
  PropertyMap rules;
  int flipSide = 0;
  int firstSlot = 0;
  int spectators = 0;
};

/// The host's side of a table. Change its records, then send the message that carries them.
struct TestTable {
  explicit TestTable(const TableOptions& options = {});

  std::string SeatList() const { return SerializeSeatList(seats); }
  std::string LobbyText() const;
  RJMMessage PreparedAndStarted() const;
  RJMMessage RestoreGameConnection(int slotOnTurn, int secondsLeft) const;
  RJMMessage NextTurn(int slot, bool mayTryLuck = false, int drawCount = 0);
  /// Also takes the card from the seat.
  RJMMessage Place(int slot, std::string uid);

  TableOptions options;
  /// By slot. Ann is the lobby's master.
  std::vector<PlayerSession> seats;
  CardPtr topCard;
  QXTurnProgress turn;
};

/// Signs in, unless that is done, and loads the match scene; no round has begun.
GameScene& OpenMatchScene(Harness& game);
/// Opens the match scene, deals the table's round and begins its first turn. Nothing counts as sent yet.
void DealTable(Harness& game, const TestTable& table);
TestTable DealTable(Harness& game, const TableOptions& options = {});

}  // namespace kib
