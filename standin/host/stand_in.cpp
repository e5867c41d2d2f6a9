/*
 * Wraps a World so that callers can drive it by connection events, elapsed time, web requests and
 * console lines. The socket events, the clock and the console run through Perform, which follows
 * the work with a tidying of rooms and a save of accounts. Web requests are guarded too but skip
 * that upkeep.
 */
#include "standin/host/stand_in.hpp"

#include "base/guard.hpp"
#include "catalogue/props.hpp"
#include "standin/host/console.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

/// Whatever the work did or failed to do, empty rooms go and changed accounts are stored.
void Perform(World& world, FunctionRef<void()> work) {
  // Three separate guards, so that work that throws midway still gets its rooms tidied and its
  // changes saved.
  Guard(work);
  Guard([&] { world.rooms.Tidy(); });
  Guard([&] { world.accounts.SaveChanged(); });
}

}  // namespace

StandIn::StandIn(Settings settings, Transport transport) {
  Props::Load();
  world_ = std::make_unique<World>(std::move(settings), std::move(transport));
}

StandIn::~StandIn() = default;

void StandIn::Connect(ConnectionId connection) {
  Perform(*world_, [&] { world_->gate.Connect(connection); });
}

void StandIn::Receive(ConnectionId connection, std::string_view payload) {
  Perform(*world_, [&] { world_->gate.Receive(connection, payload); });
}

void StandIn::Disconnect(ConnectionId connection) {
  Perform(*world_, [&] { world_->gate.Disconnect(connection); });
}

void StandIn::Advance(double seconds) {
  world_->uptime += seconds;
  Perform(*world_, [&] { world_->rooms.Advance(seconds); });
}

WebReply StandIn::Get(std::string_view pathAndQuery) {
  // Stays the answer when the web host throws before the assignment.
  WebReply reply{.status = 500};
  Guard([&] { reply = world_->web.Get(pathAndQuery); });
  return reply;
}

std::string StandIn::RunConsoleLine(std::string_view line) {
  std::string outcome = "That failed; see the log.";
  Perform(*world_, [&] { outcome = standin::RunConsoleLine(*world_, line); });
  return outcome;
}

}  // namespace kib::standin
