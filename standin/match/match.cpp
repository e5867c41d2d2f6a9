/*
 * Forwards the lobby's calls to a MatchTable, which holds the match's whole state. The queries
 * combine the table's phase, its seats and the current round into answers for the lobby. The round
 * is null until cards are dealt, so whatever reads cards checks for it first.
 */
#include "standin/match/match.hpp"

#include <stdexcept>

#include "standin/match/match_table.hpp"

namespace kib::standin {

Match::Match(MatchHost& host, MatchSetup setup) : table_(std::make_unique<MatchTable>(host, std::move(setup))) {}

Match::~Match() = default;

bool Match::Handle(const std::string& playerId, const RJMMessage& message) { return table_->Handle(playerId, message); }

void Match::Advance(double seconds) { table_->Advance(seconds); }

void Match::Leave(const std::string& playerId) { table_->Leave(playerId); }

void Match::ConnectionLost(const std::string& playerId) { table_->SetConnected(playerId, false); }

void Match::ConnectionRestored(const std::string& playerId) { table_->SetConnected(playerId, true); }

void Match::AddWatcher(Watcher watcher) { table_->AddWatcher(std::move(watcher)); }

bool Match::AddLateJoiner(PlayerSession seat) { return table_->AddLateJoiner(std::move(seat)); }

void Match::MasterChanged(const std::string& playerId, const std::string& nickname) {
  table_->MasterChanged(playerId, nickname);
}

// Results and the end are tested first and so win over a table that still exists. Every phase
// before there is a table counts as "ReserveSlots".
std::string_view Match::State() const {
  if (table_->ShowsResults() || IsOver()) return "Ended";
  return table_->HasTable() ? "Playing" : "ReserveSlots";
}

bool Match::CanBeWatched() const { return table_->HasTable(); }

bool Match::IsOver() const { return table_->CurrentPhase() == MatchTable::Phase::Over; }

bool Match::HasSeat(const std::string& playerId) const { return table_->SlotOf(playerId).has_value(); }

std::vector<QXDoubleSidedData> Match::Hand(const std::string& playerId) const {
  const auto slot = table_->SlotOf(playerId);
  // A seat can have a slot that the round doesn't deal to. Slots count from zero, so in a round of
  // 3 seats slot 3 gets an empty hand.
  return slot && Round() && *slot < Round()->SeatCount() ? Round()->Hand(*slot) : Cards();
}

QXCardData Match::TopCard() const {
  if (!Round()) throw std::logic_error("No cards have been dealt yet");
  return Round()->Top();
}

const Game* Match::Round() const { return table_->Round(); }

}  // namespace kib::standin
