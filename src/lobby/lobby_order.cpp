#include "lobby/lobby_order.hpp"

#include "model/lobby_game_stamp.hpp"
#include "platform/platform.hpp"

namespace kib::LobbyOrder {
namespace {

constexpr char kSetting[] = "LobbySort";

enum class Group { Friendly, Open, OpenLocked, Running, RunningLocked };

Group GroupOf(const LobbyGameStamp& lobby) {
  if (lobby.State == "Playing") return lobby.Passworded ? Group::RunningLocked : Group::Running;
  if (lobby.IsFriendly) return Group::Friendly;
  return lobby.Passworded ? Group::OpenLocked : Group::Open;
}

}  // namespace

int Stored() { return Settings().GetInt(kSetting, kByLevel); }

void Store(int order) { Settings().SetInt(kSetting, order); }

bool Precedes(const LobbyGameStamp& left, const LobbyGameStamp& right, int order) {
  return order == kByLevel ? left.HighestLevel > right.HighestLevel : GroupOf(left) < GroupOf(right);
}

}  // namespace kib::LobbyOrder
