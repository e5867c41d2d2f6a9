#pragma once

#include <string>

#include "base/random.hpp"
#include "base/ticks.hpp"
#include "standin/accounts/accounts.hpp"
#include "standin/accounts/database.hpp"
#include "standin/host/gate.hpp"
#include "standin/host/settings.hpp"
#include "standin/rooms/rooms.hpp"
#include "standin/social/chat.hpp"
#include "standin/web/web_host.hpp"

namespace kib::standin {

/// A timed event that the operator announced. The seasonal hatching runs while it does.
struct TimedEvent {
  std::string titleAndColor;
  Moment end;

  bool IsRunning() const { return Moment::Now() < end; }
};

/// Everything the stand-in holds. Its modules reach each other through this.
struct World {
  World(Settings settings, Transport transport);

  bool IsAdminPass(std::string_view pass) const;

  const Settings settings;
  const Transport transport;
  Random random{settings.seed};
  /// Real seconds since the start, as `Advance` told them.
  double uptime = 0;
  TimedEvent event;
  Database database{settings.databasePath};
  Accounts accounts{database};
  Gate gate{*this};
  Chat chat{*this};
  Rooms rooms{*this};
  WebHost web{settings, database};
};

}  // namespace kib::standin
