#pragma once

#include <optional>
#include <vector>

#include "model/player_session.hpp"
#include "model/rjm_message.hpp"

namespace kib::standin {

/// How far a client has come, as far as the match knows.
enum class Screen {
  Away,
  /// In the match scene, without a table.
  Waiting,
  /// Has been sent a table and is laying it out.
  SettingUp,
  Table,
  Results,
};

/// A seat or a watcher of a match.
struct Attendee {
  const std::string& Id() const { return session.PlayerID; }
  /// Somebody to whom messages can go.
  bool IsReachable() const { return !session.IsBot && !gone && connected; }
  bool Shows(Screen wanted) const { return IsReachable() && screen == wanted; }

  PlayerSession session;
  bool isWatcher = false;
  /// Has left for good; the seat stays until the next deal.
  bool gone = false;
  bool connected = true;
  Screen screen = Screen::Away;
  double secondsAbsent = 0;
  /// What happened while the client was laying its table out.
  std::vector<RJMMessage> backlog{};
  /// Asked for "RestoreGameConnection" before there was a table.
  bool awaitsRestore = false;
  /// A second "ChooseSpotStart" would add seats to the same chooser.
  bool hasChooser = false;
  std::optional<int> spot{};
  bool hasPaid = false;
  bool wasWarnedOfCall = false;
  int missedTurns = 0;
  int tomatoes = 0;
  bool gaveLike = false;
};

}  // namespace kib::standin
