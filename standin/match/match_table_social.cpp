/*
 * Relays what people at a match do besides playing: chat, reactions, thrown tomatoes, hovered
 * cards and likes. Handlers read their arguments, check them against the table's state and pass
 * the result on to the others; input that fails a check is dropped without an answer. Bots act
 * through the client of one attendee, the driver, whose messages name the bot and go through
 * FindDrivenBot first. Tomato counts and the like flag live in the attendee and are reset when a
 * round is dealt.
 */
#include "base/text.hpp"
#include "standin/accounts/names.hpp"
#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

constexpr int kLongestLine = 200;
constexpr int kReactionCount = 10;
constexpr int kMostTomatoes = 3;

/// Empty for a line that is not passed on.
std::string LineToRelay(std::string_view text) {
  // Trimming comes before the cut, so leading blanks do not use up the 200 places. A blank line
  // ends up empty, and the callers then send nothing.
  const std::string line = Substring(Trim(text), 0, kLongestLine);
  return OfferedAdminPass(line) ? "" : line;
}

}  // namespace

void MatchTable::OnGameChat(Attendee& who, RJMMessage& message) { Chat(who, message.GetAnotherString()); }

void MatchTable::Chat(const Attendee& who, const std::string& text) {
  const std::string line = LineToRelay(text);
  if (!line.empty()) TellTableAndResults("GameChat", {who.session.Slot, line, who.Id(), who.session.PlayerDBID});
}

void MatchTable::OnCustomChat(Attendee& who, RJMMessage& message) {
  const std::string line = LineToRelay(message.GetAnotherString());
  if (!line.empty()) TellTable("CustomChat", {who.session.Slot, line, who.session.PlayerDBID});
}

void MatchTable::OnReaction(Attendee& who, RJMMessage& message) {
  const int reaction = message.GetAnotherInt();
  // Valid reactions are 0 to 9.
  if (reaction < 0 || reaction >= kReactionCount || !HasTable()) return;
  SendToAllOn(Screen::Table, "Reaction", {who.session.Slot, reaction});
  Record(who, Deed::Reacted);
}

void MatchTable::GiveTomato(Attendee& seat) {
  // The increment comes first, so the client receives the new total: with 2 held it is told 3, and
  // with 3 held nothing happens.
  if (seat.tomatoes < kMostTomatoes) Tell(seat, "TomatoGiven", {++seat.tomatoes});
}

void MatchTable::OnThrowTomato(Attendee& who, RJMMessage& message) {
  const Attendee* target = FindSeat(message.GetAnotherInt());
  // The check for zero keeps the count from going negative in the decrement below.
  if (!target || target == &who || who.tomatoes == 0 || !HasTable()) return;
  Throw(who, *target);
  Send(who, "TomatoTaken", {--who.tomatoes});
  Record(who, Deed::ThrewTomato);
}

// Shows the throw without touching any count. OnThrowTomato takes the tomato off itself, while
// bots throw without spending one and with skin 0.
void MatchTable::Throw(const Attendee& who, const Attendee& target) {
  const int skin = who.session.IsBot ? 0 : host_.ThrowerSkin(who.Id());
  SendToAllOn(Screen::Table, "ThrowTomato",
              {who.session.Slot, target.session.Slot, skin, false, who.session.PlayerDBID});
}

void MatchTable::OnCardHovered(Attendee& who, RJMMessage& message) {
  RelayHover(who, who.session.Slot, message.GetAnotherString());
}

void MatchTable::OnBotCardHovered(Attendee& who, RJMMessage& message) {
  // The bot's id comes first in the message and the card second, so these two reads must keep
  // their order.
  const Attendee* bot = FindDrivenBot(who, message.GetAnotherString());
  if (bot) RelayHover(who, bot->session.Slot, message.GetAnotherString());
}

void MatchTable::RelayHover(const Attendee& sender, int slot, const std::string& uid) {
  for (const Attendee* who : Everybody()) {
    // The sender is left out because the hover began there. For a bot's card that is the driver,
    // not the bot.
    if (who != &sender && who->Shows(Screen::Table)) Send(*who, "CardHovered", {slot, uid});
  }
}

Attendee* MatchTable::FindDrivenBot(const Attendee& driver, const std::string& botId) {
  Attendee* bot = Find(botId);
  // Returns null unless the id belongs to a bot and the asker is the current driver, so other
  // clients cannot act for bots.
  return bot && bot->session.IsBot && &driver == BotDriver() ? bot : nullptr;
}

void MatchTable::OnBotInteraction(Attendee& who, RJMMessage& message) {
  const Attendee* bot = FindDrivenBot(who, message.GetAnotherString());
  const std::string act = message.GetAnotherString();
  // The meaning depends on the act: the text for "Chat", the target's id for "Throw".
  const std::string content = message.GetAnotherString();
  if (!bot) return;
  if (act == "Chat") Chat(*bot, content);
  // A bot may throw neither at itself nor at a watcher, who has no seat to hit.
  if (const Attendee* target = Find(content); act == "Throw" && target && target != bot && !target->isWatcher) {
    Throw(*bot, *target);
  }
}

void MatchTable::OnSendLike(Attendee& who, RJMMessage& message) {
  Attendee* liked = Find(message.GetAnotherString());
  // The exchange stands last, so a refused attempt does not use up the like. DealRound clears the
  // flag, which allows one like per round.
  if (!ShowsResults() || !liked || liked == &who || liked->isWatcher || std::exchange(who.gaveLike, true)) return;
  // A bot's like counts in its session for display but is not reported to the host.
  if (!liked->session.IsBot) host_.AddLike(liked->Id());
  SendToAllOn(Screen::Results, "LikeSent", {who.Id(), liked->Id(), ++liked->session.Likes});
}

}  // namespace kib::standin
