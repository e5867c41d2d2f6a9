/*
 * Plays a match against scripted clients without waiting for real time. What the match sends and
 * what the clients command wait in two queues, and Deliver empties both: a message for a client
 * first updates that client's picture of the game in Follow, then Answer may queue replies to it.
 * Send and Post only queue, so a reply never reaches the match while it is still busy with a
 * command. Here the match's time moves only in Wait, which Open and PlayUntil rely on.
 */
#include "scripted_table.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {
namespace {

using Hand = std::map<std::string, QXDoubleSidedData>;

// Cards are keyed by UID, so a line for a card already held replaces it. BombTicking is cleared on
// each card that enters a mirrored hand, which keeps it out of the comparison at NextTurn.
void AddCards(Hand& hand, std::string_view cardLines) {
  for (const std::string& line : SplitNonEmpty(cardLines, '\n')) {
    Card card(line);
    card.BombTicking = false;
    hand[card.UID] = card;
  }
}

// `ownSlot` is written only when `ownId` sits in the list; otherwise it keeps its value.
std::map<int, Hand> ReadHands(std::string_view seatList, const std::string& ownId, int& ownSlot) {
  std::map<int, Hand> hands;
  for (const std::string& text : SplitSeatList(seatList)) {
    PlayerSession seat;
    seat.Deserialize(text);
    if (seat.PlayerID == ownId) ownSlot = seat.Slot;
    // Made even for a seat without cards, so that a later `hands.at(slot)` finds an empty hand
    // instead of throwing.
    Hand& hand = hands[seat.Slot];
    for (const CardPtr& card : seat.Cards) AddCards(hand, card->Serialize());
  }
  return hands;
}

/// The cards that can be laid one after the other, beginning with the first that fits.
std::vector<std::string> Chain(QXTurnProgress turn, Hand hand) {
  // Both parameters are copies, so the trial leaves the peer's own state alone. The map is
  // searched in UID order, which makes the choice repeatable, and the loop ends because each pass
  // takes one card out.
  std::vector<std::string> uids;
  while (true) {
    const auto next = std::ranges::find_if(hand, [&](const auto& entry) { return turn.ValidateTurn(entry.second); });
    if (next == hand.end()) return uids;
    uids.push_back(next->first);
    turn.AddPlace(std::make_shared<Card>(next->second));
    turn.LastTableCard = next->second.Face(turn.FlipSide);
    hand.erase(next);
  }
}

}  // namespace

int ScriptedPeer::Count(std::string_view command) const {
  return static_cast<int>(std::ranges::count(received, command, &RJMMessage::Command));
}

std::vector<std::string> ScriptedPeer::Last(std::string_view command) const {
  for (auto message = received.rbegin(); message != received.rend(); ++message) {
    if (message->Command() == command) return {message->lines.begin() + 1, message->lines.end()};
  }
  throw std::runtime_error("No " + std::string(command) + " has come");
}

ScriptedTable::ScriptedTable(int people, int bots, PropertyMap rules, MatchKind kind, std::uint64_t seed) {
  MatchSetup setup{.kind = kind, .seats = {}, .rules = std::move(rules), .seed = seed};
  for (int i = 0; i < people + bots; ++i) {
    const std::string id = i < people ? "p" + std::to_string(i) : "b" + std::to_string(i - people);
    // Teams alternate over people and bots together: two people and one bot get 0, 1, 0.
    setup.seats.emplace_back(Seat(id)).Team = i % 2;
    if (i < people) peers[id];
  }
  match = std::make_unique<Match>(*this, std::move(setup));
}

PlayerSession ScriptedTable::Seat(const std::string& id) {
  PlayerSession seat;
  seat.PlayerID = seat.Nickname = id;
  seat.IsBot = id.starts_with("b");
  return seat;
}

void ScriptedTable::Say(const std::string& id, std::string_view command,
                        std::initializer_list<RJMMessage::Line> lines) {
  Post(id, command, lines);
  Deliver();
}

void ScriptedTable::Wait(double seconds) {
  // Time goes in whole steps of 0.5, with a delivery after each, so that replies reach the match
  // before its next step. Wait(0.7) therefore advances by 1.0, and Wait(0) only delivers.
  for (Deliver(); seconds > 0; seconds -= 0.5) {
    match->Advance(0.5);
    Deliver();
  }
}

void ScriptedTable::Open(bool play) {
  for (auto& [id, peer] : peers) {
    peer.plays = play;
    // Only queued here: nothing runs until every peer has its `plays` set and PlayUntil delivers.
    Post(id, "ScreenChanged", {"Game"});
  }
  PlayUntil("p0", "FirstTurn");
}

void ScriptedTable::PlayUntil(const std::string& id, std::string_view command) {
  Deliver();
  // Counts everything in `received`, so a command that came earlier ends this at once. It gives up
  // after 2000 waits of one second of match time.
  for (int waited = 0; peers[id].Count(command) == 0; ++waited) {
    if (waited == 2000) throw std::runtime_error("No " + std::string(command) + " comes");
    Wait(1);
  }
}

std::string ScriptedTable::OnTurn() const { return match->Round()->Turn().ActualPlayer; }

void ScriptedTable::Send(const std::string& id, const RJMMessage& message) { toPeers_.emplace_back(id, message); }

void ScriptedTable::Post(const std::string& id, std::string_view command,
                         std::initializer_list<RJMMessage::Line> lines) {
  toMatch_.emplace_back(id, RJMMessage::Create(command, lines));
}

void ScriptedTable::Credit(const std::string& id, const Earnings& earnings) {
  earned[id].experience += earnings.experience;
  earned[id].coins += earnings.coins;
  earned[id].wins += earnings.wins;
  earned[id].losses += earnings.losses;
}

void ScriptedTable::Deliver() {
  while (!toPeers_.empty() || !toMatch_.empty()) {
    // Peers go first: the match gets its next command only when they have taken in the whole
    // outcome of the last one.
    const bool toPeer = !toPeers_.empty();
    auto& queue = toPeer ? toPeers_ : toMatch_;
    // Taken out of the queue before it is handled, since handling it can add to both queues.
    const auto [id, message] = std::move(queue.front());
    queue.pop_front();
    if (!toPeer) {
      match->Handle(id, message);
      continue;
    }
    peers[id].received.push_back(message);
    // Must come before Answer, which chooses its moves from the hands and the turn that are
    // brought up to date here.
    Follow(id, message.lines);
    if (peers[id].plays) Answer(id, message.lines);
  }
}

void ScriptedTable::Follow(const std::string& id, const std::vector<std::string>& lines) {
  ScriptedPeer& peer = peers[id];
  const std::string& command = lines[0];
  const auto holderOf = [&](const std::string& uid) -> Hand& {
    for (auto& [slot, hand] : peer.hands) {
      if (hand.contains(uid)) return hand;
    }
    throw std::runtime_error(command + " names a card that nobody holds");
  };

  if (command == "BackToGame") {
    Post(id, "ScreenChanged", {peer.watches ? "Watching" : "Game"});
  } else if (command == "PreparedAndStarted" || (command == "RestoreGameConnection" && lines[2] == "Playing")) {
    // A restored game carries the seat list at 3 and the turn at 8, a new one at 1 and 3.
    const bool isRestore = command != "PreparedAndStarted";
    peer.hands = ReadHands(lines.at(isRestore ? 3 : 1), id, peer.slot);
    peer.turn.Deserialize(lines.at(isRestore ? 8 : 3));
    Post(id, "ScreenChanged", {"GamePlaying"});
  } else if (command == "NextTurn") {
    peer.turn.Deserialize(lines.at(3));
    // The hands are compared but not replaced, so a change that was missed once can be reported
    // again at later turns.
    EXPECT_TRUE(peer.hands == ReadHands(lines.at(4), id, peer.slot)) << id << " has lost track of the hands";
  } else if (command == "ExecuteBotTurn") {
    peer.turn.Deserialize(lines.at(2));
  } else if (command == "CardsSwitched" || command == "BlackHoleTriggered") {
    peer.hands = ReadHands(lines.at(command == "CardsSwitched" ? 1 : 2), id, peer.slot);
  } else if (command == "Place") {
    // Exactly one card must go; 0 means that the peer did not know of it in that hand.
    EXPECT_EQ(peer.hands.at(ParseInt(lines.at(1))).erase(lines.at(2)), 1);
  } else if (command == "PlayerDrew") {
    AddCards(peer.hands.at(ParseInt(lines.at(1))), FromBase64(lines.at(2)));
  } else if (command == "StartFastPicking") {
    AddCards(peer.offer, FromBase64(lines.at(1)));
  } else if (command == "PlayerFastPickedCard") {
    // Moves the entry from the offer to the hand. For a UID that is not on offer, `extract` gives
    // an empty node and `insert` adds nothing.
    peer.hands.at(ParseInt(lines.at(1))).insert(peer.offer.extract(lines.at(2)));
  } else if (command == "SpecialCardsDisarmed") {
    for (const std::string& line : SplitNonEmpty(lines.at(1), '\n')) AddCards(holderOf(Card(line).UID), line);
  } else if (command == "CardNumbersShuffled") {
    for (const std::string& line : SplitNonEmpty(FromBase64(lines.at(1)), '\n')) {
      // The fields are the UID, the light number and the dark number; the last is read only for a
      // card with a dark side.
      const auto fields = Split(line, ',');
      Card& card = holderOf(fields[0]).at(fields[0]);
      card.LightSideData->Number = ParseInt(fields.at(1));
      if (card.DarkSideData) card.DarkSideData->Number = ParseInt(fields.at(2));
    }
  }
}

void ScriptedTable::Answer(const std::string& id, const std::vector<std::string>& lines) {
  ScriptedPeer& peer = peers[id];
  const std::string& command = lines[0];
  // For NextTurn, Follow has just renewed `peer.turn`; for FirstTurn it is still the one from the
  // start or restore message.
  if ((command == "FirstTurn" || command == "NextTurn") && ParseInt(lines.at(2)) == peer.slot) PlayOwnTurn(id);
  if (command == "ColorRequest") Post(id, "ColorChoose", {"Blue"});
  if (command == "SwitchWithRequest") Post(id, "DontWanna");
  if (command == "StartFastPicking") Post(id, "FastPickCard", {"-1"});
  if (command == "ExecuteBotTurn") PlayBot(id, ParseInt(lines.at(1)));
}

void ScriptedTable::PlayOwnTurn(const std::string& id) {
  const ScriptedPeer& peer = peers[id];
  const Hand& hand = peer.hands.at(peer.slot);
  // The colour is given by Answer when the ColorRequest comes, not here.
  if (peer.turn.WaitingForColor) return;
  const std::vector<std::string> chain = Chain(peer.turn, hand);
  if (chain.empty()) Post(id, "DrawRequest");
  // The mirrored hand doesn't shrink while commands are only queued, so `held` counts down in its
  // place. Vok goes just before the card that leaves one: with three cards and a chain of two, it
  // stands between the two PlaceCard commands.
  for (std::size_t held = hand.size(); const std::string& uid : chain) {
    if (held-- == 2) Post(id, "Vok");
    Post(id, "PlaceCard", {uid});
  }
  // The empty chain is tested first because `chain[0]` needs a card.
  if (chain.empty() || !GoesOnAnyColor(FaceOf(hand.at(chain[0]), peer.turn.FlipSide).Type)) Post(id, "DontWanna");
}

void ScriptedTable::PlayBot(const std::string& id, int slot) {
  const ScriptedPeer& peer = peers[id];
  // Goes back with each reply. Follow has read it from the same ExecuteBotTurn message that led
  // here.
  const int number = peer.turn.ActualBotTurnID;
  if (peer.turn.WaitingForColor) return Post(id, "BotColorChoose", {"Red", number});
  if (peer.turn.WaitingForSwitchWith) return Post(id, "BotDontWanna", {number});
  const std::vector<std::string> chain = Chain(peer.turn, peer.hands.at(slot));
  if (peer.hands.at(slot).size() == 2 && !chain.empty()) Post(id, "BotVok", {number});
  for (const std::string& uid : chain) Post(id, "BotPlace", {uid, number});
  Post(id, chain.empty() ? "BotDraw" : "BotDontWanna", {number});
}

}  // namespace kib::standin
