/*
 * Follows people as they arrive, reload, lose their connection, watch, queue up or go. An arriving
 * client is sent the whole state if there is a table or a result to show. While it lays out its
 * table, messages gather in its backlog, and its "GamePlaying" report makes `CatchUp` deliver
 * them. `CountAbsence` gives up on whoever stays away too long, and every seat that is given up
 * passes through `Vacate`, which can end the match.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

constexpr double kLongestAbsence = 120;
constexpr std::string_view kKickedTag = " <color=#ff016f><size=20>KICKED</size></color>";

}  // namespace

// A client still in the results scene after the match has moved on counts as absent, although it
// is connected.
bool MatchTable::IsPresent(const Attendee& who) const {
  return who.IsReachable() && who.screen != Screen::Away && (who.screen != Screen::Results || ShowsResults());
}

void MatchTable::OnScreenChanged(Attendee& who, RJMMessage& message) {
  const std::string screen = message.GetAnotherString();
  if (screen == "Game" || screen == "Watching") {
    // A client that rejoins or watches has asked for its table just before it reports the scene.
    const bool isServed = who.screen == Screen::SettingUp || (who.screen == Screen::Results && ShowsResults());
    // Arriving twice would clear the backlog and send a second restore.
    if (!isServed) Arrive(who);
  } else if (screen == "GamePlaying") {
    if (who.screen != Screen::SettingUp) return;
    who.screen = Screen::Table;
    CatchUp(who);
    ProceedWhenReady();
  } else {
    who.screen = Screen::Away;
    who.hasChooser = false;
  }
}

void MatchTable::OnRestore(Attendee& who, RJMMessage&) {
  // Without a table or results `Arrive` leaves this set, so the wish is remembered until there is
  // something to restore.
  who.awaitsRestore = true;
  Arrive(who);
}

void MatchTable::OnCheckIfLate(Attendee& who, RJMMessage&) {
  if (who.screen != Screen::SettingUp && who.screen != Screen::Table) Arrive(who);
  if (phase_ == Phase::Playing) Tell(who, "IWasLate");
}

void MatchTable::Arrive(Attendee& who) {
  // The state sent from here on replaces whatever was waiting.
  who.backlog.clear();
  if (HasTable() || ShowsResults()) {
    who.awaitsRestore = false;
    who.screen = HasTable() ? Screen::SettingUp : Screen::Results;
    SendRestore(who);
    return;
  }
  who.screen = Screen::Waiting;
  if (phase_ == Phase::ChoosingSeats) return ShowSeatChoice(who);
  ReportLoading();
  ProceedWhenReady();
}

void MatchTable::SendRestore(const Attendee& who) {
  // Rounded up, so 3.2 seconds are sent as 4 and a running turn does not show 0.
  const int secondsLeft = phase_ == Phase::Playing ? static_cast<int>(std::ceil(timer_)) : 0;
  Send(who, "RestoreGameConnection",
       {1, host_.LobbyText(who.Id()), SeatListFor(who), game_->Top().Serialize(), game_->Current(), secondsLeft,
        ShowsResults() ? result_.Serialize() : "-1", TurnText(), WatcherCount(), host_.MasterID(),
        kind_ == MatchKind::Quick, kind_ == MatchKind::Tournament});
}

void MatchTable::CatchUp(Attendee& who) {
  // Emptied before sending, so no message is delivered twice.
  const std::vector<RJMMessage> missed = std::exchange(who.backlog, {});
  for (const RJMMessage& message : missed) host_.Send(who.Id(), message);
  if (phase_ != Phase::Playing) return;

  // Replayed messages may have altered the hands on the client, so the current ones follow them.
  if (!missed.empty()) Send(who, "CardsSwitched", {SeatListFor(who), TurnText()});
  Send(who, "IWasLate");
  Send(who, "StopFastPicking");
  SendRoundState(who);
  if (who.Id() == askedDriver_) askedDriver_.clear();

  const QXTurnProgress& turn = game_->Turn();
  if (turn.WaitingForFastPick) {
    if (!who.isWatcher && game_->MustFastPick(who.session.Slot)) SendFastPick(who);
    return;
  }
  SendNextTurn(who);
  if (&who != &SeatOnTurn()) return;
  // Only a draw or an own card unlocks the pass button, so a draw of nothing stands in for them.
  if (turn.WasDrawing || turn.Places() > 0) Send(who, "PlayerDrew", {who.session.Slot, "", game_->DrawCounter()});
  if (turn.WaitingForColor) Send(who, "ColorRequest");
  if (turn.WaitingForSwitchWith) SendSwitchRequest(who);
}

void MatchTable::SetConnected(const std::string& playerId, bool connected) {
  Attendee* who = phase_ == Phase::Over ? nullptr : Find(playerId);
  if (!who) return;
  if (who->isWatcher) {
    if (!connected) Leave(playerId);
    return;
  }

  // Only a real change is announced; a repeated report of the same state stays silent.
  const bool changed = std::exchange(who->connected, connected) != connected;
  if (connected) {
    if (changed) TellTableAndResults("PlayerRejoined", {who->session.Slot, playerId});
    // The results scene never asks, and may have missed the call back to the table.
    if (who->screen == Screen::Results) SendRestore(*who);
  } else if (changed) {
    // Somebody in the results keeps that screen, which is how a reconnect knows to send a restore.
    if (who->screen != Screen::Results) who->screen = Screen::Away;
    TellTableAndResults("PlayerLeft", {who->session.Nickname, who->session.Slot, playerId});
  }
}

void MatchTable::CountAbsence(double seconds) {
  // Ids are collected first, because leaving can erase watchers and so invalidate the pointers of
  // the loop above.
  std::vector<std::string> overdue;
  for (Attendee* who : Everybody()) {
    if (who->session.IsBot || who->gone) continue;
    // Only unbroken absence counts: 70 seconds, a return and another 70 do not reach the limit.
    who->secondsAbsent = IsPresent(*who) ? 0 : who->secondsAbsent + seconds;
    if (who->secondsAbsent >= kLongestAbsence) overdue.push_back(who->Id());
  }
  for (const std::string& playerId : overdue) {
    // The departure before this one may have ended the match.
    if (phase_ == Phase::Over) return;
    host_.Removed(playerId, false);
    Leave(playerId);
  }
}

void MatchTable::Leave(const std::string& playerId) {
  if (phase_ == Phase::Over) return;
  std::erase_if(queue_, [&](const PlayerSession& waiting) { return waiting.PlayerID == playerId; });
  if (std::erase_if(watchers_, [&](const Attendee& watcher) { return watcher.Id() == playerId; }) > 0) {
    TellTable("SpecatorsUpdate", {WatcherCount()});
  }
  if (Attendee* seat = Find(playerId)) Vacate(*seat);
}

void MatchTable::Remove(Attendee& seat, bool kicked) {
  host_.Removed(seat.Id(), kicked);
  Vacate(seat);
}

void MatchTable::Vacate(Attendee& seat) {
  // Set first, because the check for remaining people below relies on it.
  seat.gone = true;
  seat.spot.reset();
  TellTableAndResults("PlayerLeft", {seat.session.Nickname, seat.session.Slot, seat.Id()});

  // Bots alone do not keep a match going.
  if (std::ranges::all_of(seats_, [](const Attendee& other) { return other.gone || other.session.IsBot; })) {
    for (const Attendee& watcher : watchers_) Send(watcher, "LeaveRequest");
    return Finish();
  }
  if (HasTable()) game_->Leave(seat.session.Slot);
  if (phase_ == Phase::Loading) ReportLoading();
  if (phase_ == Phase::ChoosingSeats) ShowSeatChoiceToAll();
  ProceedWhenReady();
}

void MatchTable::OnKick(Attendee& who, RJMMessage& message) {
  Attendee* target = Find(message.GetAnotherString());
  if (kind_ != MatchKind::Lobby || who.Id() != host_.MasterID()) return Send(who, "Kick", {false, "NotMaster"});
  if (!target || target == &who || target->isWatcher) return Send(who, "Kick", {false, "NotFound"});

  Send(who, "Kick", {true, ""});
  Send(*target, "GotKicked");
  // Renamed before the removal, so the "PlayerLeft" message carries the tag as well.
  target->session.Nickname += kKickedTag;
  TellTable("RenamePlayer", {target->session.Slot, target->session.Nickname});
  Remove(*target, true);
}

void MatchTable::AddWatcher(Watcher watcher) {
  if (Find(watcher.playerId)) return;
  PlayerSession session;
  session.PlayerID = std::move(watcher.playerId);
  session.Nickname = std::move(watcher.nickname);
  session.Avatar = watcher.avatar;
  session.Slot = -1;
  watchers_.push_back({.session = std::move(session), .isWatcher = true});
  TellTable("SpecatorsUpdate", {WatcherCount()});
}

void MatchTable::OnGetWatchers(Attendee& who, RJMMessage&) {
  nlohmann::json list = nlohmann::json::array();
  for (const Attendee& watcher : watchers_) {
    // Inserts three separate elements and no nested array, so two watchers make a flat list of
    // six.
    list.insert(list.end(), {watcher.Id(), watcher.session.Nickname, std::to_string(watcher.session.Avatar)});
  }
  // An empty list is sent as "0". Invalid UTF-8 in a nickname is replaced, where the default would
  // throw.
  Send(who, "GetWatchers", {list.empty() ? "0" : list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

bool MatchTable::AddLateJoiner(PlayerSession seat) {
  if (SlotOf(seat.PlayerID) || std::ranges::count(queue_, seat.PlayerID, &PlayerSession::PlayerID) > 0) return true;
  // Seats that were given up do not count: five kept seats and two in the queue make 7 to compare
  // with `kMaxSeats`.
  if (std::ranges::count(seats_, false, &Attendee::gone) + std::ssize(queue_) >= kMaxSeats) return false;
  queue_.push_back(std::move(seat));
  return true;
}

void MatchTable::MasterChanged(const std::string& playerId, const std::string& nickname) {
  TellTable("MasterChanged", {playerId, nickname});
}

}  // namespace kib::standin
