/*
 * Checks the lines players write and passes them to everyone online or to one lobby. OnChat
 * applies the pass, ban and spam rules, then hands the line to Chat, which wraps it in a numbered
 * record and sends it out serialized. Only lines from Say enter the history; lobby lines, notes
 * and win announcements are sent once and not kept. The last value of each Chat message is true
 * for a lobby and false for the public chat.
 */
#include "standin/social/chat.hpp"

#include "catalogue/shop_item.hpp"
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr std::size_t kHistoryLength = 40;
constexpr int kLongestLine = 300;
constexpr double kSecondsBetweenLines = 0.5;
constexpr double kSecondsBeforeRepeating = 10;

void Tell(const std::vector<Player*>& players, const RJMMessage& message) {
  for (const Player* player : players) player->Send(message);
}

void OnChat(Request& request) {
  World& world = request.world;
  Player& player = request.player;
  // All four arguments are read before any decision, because each read moves on to the next one.
  const std::string text = OneLine(request.Text(), kLongestLine);
  const bool wantsPin = request.Flag();
  const bool admin = world.IsAdminPass(request.Text());
  const bool lobbyOnly = request.Flag();

  // Comes before the ban and spam checks and always returns, so an offered pass is never shown to
  // other players and even someone banned from the chat can have it checked.
  if (const auto pass = OfferedAdminPass(text)) {
    return player.Send(Message("CheckAdminRights", world.IsAdminPass(*pass)));
  }
  if (text.empty()) return;
  if (const Moment end = player.Time("ChatBanned"); end > Moment::Now()) {
    return player.Send(Message("GotBanned", "ChatBanned", end.Ticks()));
  }
  Visit& visit = *player.visit;
  if (world.uptime < visit.nextChatTime) return player.Send(Message("ChatSpam", "Time"));
  // nextChatTime already lies half a second after the last accepted line. After a line at 100,
  // another text is welcome from 100.5 and the same text from 110.5.
  if (text == visit.lastChatLine && world.uptime < visit.nextChatTime + kSecondsBeforeRepeating) {
    return player.Send(Message("ChatSpam", "Same"));
  }
  // Only an accepted line moves the clock; refused attempts do not lengthen the wait.
  visit.lastChatLine = text;
  visit.nextChatTime = world.uptime + kSecondsBetweenLines;

  // Asking for a pin without the pass does not stop the line; it is said unpinned.
  if (!lobbyOnly) return world.chat.Say(player, text, wantsPin && admin);
  if (player.room) world.chat.SayInLobby(player, *player.room, text);
}

constexpr Command kCommands[] = {{"Chat", OnChat}};

}  // namespace

Commands ChatCommands() { return kCommands; }

std::string Chat::History() const {
  std::string lines;
  for (const ChatRecord& record : history_) lines += record.Serialize() + '\n';
  return lines;
}

void Chat::Say(const Player& player, const std::string& text, bool pinned) {
  // Making room first keeps the history at 40 lines: the 41st pushes out the oldest, pinned or
  // not.
  if (history_.size() == kHistoryLength) history_.pop_front();
  // A reference into the history, so the pin set next is in the stored line as well as the one
  // sent.
  ChatRecord& record = history_.emplace_back(NewRecord(player, text));
  record.Pinned = pinned;
  Tell(world_.accounts.Online(), Message("Chat", record.Serialize(), false));
}

void Chat::SayInLobby(const Player& player, const Room& room, const std::string& text) {
  ChatRecord record = NewRecord(player, text);
  record.LobbyUID = room.uid;
  room.Broadcast(Message("Chat", record.Serialize(), true));
}

void Chat::NoteInLobby(const Room& room, const std::string& note) {
  ChatRecord record = NewRecord(note);
  record.PlayerID = "%NOTITLE";
  record.LobbyUID = room.uid;
  room.Broadcast(Message("Chat", record.Serialize(), true));
}

void Chat::AnnounceWin(const std::string& text) {
  ChatRecord record = NewRecord(text);
  record.NickName = kWinAnnouncer;
  Tell(world_.accounts.Online(), Message("Chat", record.Serialize(), false));
}

void Chat::Delete(const std::string& id) {
  std::erase_if(history_, [&](const ChatRecord& record) { return record.ID == id; });
  // Sent whether or not the history held the line, so clients can also drop one that has already
  // fallen out of it.
  Tell(world_.accounts.Online(), Message("MessageDeleted", id));
}

ChatRecord Chat::NewRecord(const std::string& text) {
  ChatRecord record;
  // All of one length, because the client deletes every line whose id begins with the one named.
  record.ID = fmt::format("{:08}", ++lastId_);
  record.Message = text;
  // These values stand for lines without a player; the other overload replaces them.
  record.Badge = -1;
  record.VIP = record.GM = "0";
  return record;
}

ChatRecord Chat::NewRecord(const Player& player, const std::string& text) {
  ChatRecord record = NewRecord(text);
  record.PlayerID = player.Id();
  record.PlayerDBID = player.Account().Id;
  record.NickName = player.Name();
  record.Avatar = player.Account().Avatar;
  record.CustomAvatar = player.Text("CustomAvatar");
  // Style and badge are copied into the record, so a later change of selection leaves earlier
  // lines as they were.
  record.Style = player.Selected(ShopCategory::kChat);
  record.Badge = player.Selected(ShopCategory::kBadges);
  record.VIP = player.Number("VIP") == 1 ? "1" : "0";
  record.GM = player.Number("GM") == 1 ? "1" : "0";
  return record;
}

}  // namespace kib::standin
