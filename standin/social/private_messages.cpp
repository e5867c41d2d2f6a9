/*
 * Stores letters between players and answers the commands that load, write, mark and delete them.
 * Each row carries one keep flag for the sender and one for the receiver, so either side can
 * remove a letter from its own inbox, and the row goes once neither keeps it. Loading and writing
 * both pass rows through MessageText, so their queries must return the same columns in the same
 * order.
 */
#include "base/text.hpp"
#include "model/private_message.hpp"
#include "model/value_packs.hpp"
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr int kLongestMessage = 2000;
constexpr int kInboxSize = 200;
constexpr double kSecondsBetweenMessages = 2;

/// From a row of id, sender, receiver, content, created and seen.
std::string MessageText(World& world, const Database::Row& row) {
  const Player* sender = world.accounts.Find(row[1]);
  const Player* receiver = world.accounts.Find(row[2]);
  // One such row makes the whole command fail, not just that letter.
  if (!sender || !receiver) throw std::runtime_error("A stored message names no account");
  // Names and avatars come from the accounts as they are now, so old letters show a sender's
  // present name.
  const PrivateMessagePtr message =
      PrivateMessage::CreateNew(sender->Id(), sender->Name(), sender->Account().Avatar, receiver->Id(),
                                receiver->Name(), receiver->Account().Avatar, row[3]);
  message->Id = ParseInt(row[0]);
  message->CreatedTime = Moment::ParseTicks(row[4]);
  message->SeenTime = Moment::ParseTicks(row[5]);
  return message->Serialize();
}

void LoadMessages(Request& request) {
  std::vector<std::string> inbox;
  // Sent and received letters share the limit of 200, newest first; those the player has deleted
  // are passed over.
  for (const auto& row : request.world.database.Run(
           "SELECT id, sender, receiver, content, created, seen FROM messages"
           " WHERE (sender = ?1 AND sender_keeps) OR (receiver = ?1 AND receiver_keeps) ORDER BY id DESC LIMIT ?2",
           request.player.Id(), kInboxSize)) {
    inbox.push_back(MessageText(request.world, row));
  }
  // An empty inbox is sent as -1 in place of the encoded list, followed by the count 0.
  request.player.Send(Message("MyMessages", inbox.empty() ? "-1" : Extensions::ToBase64(inbox), inbox.size()));
}

void WritePrivateMessage(Request& request) {
  World& world = request.world;
  Player& player = request.player;
  const Player* receiver = world.accounts.Find(request.Text());
  const std::string content = OneLine(request.Text(), kLongestMessage);
  if (!receiver) return request.Refuse("DoesntExist");
  if (content.empty()) return request.Refuse("Empty");
  if (player.Level() < 1) return request.Refuse("LowLevel");
  if (world.uptime < player.visit->nextLetterTime) return request.Refuse("TooFast");
  // Set only once all checks are passed, so a refused letter does not prolong the wait.
  player.visit->nextLetterTime = world.uptime + kSecondsBetweenMessages;

  // A blocked sender is not told so.
  const bool delivered = !receiver->Blocks(player);
  const Moment now = Moment::Now();
  // A new letter is marked unseen by a seen time one year before its creation; seen < created is
  // the test for it later.
  const auto rows = world.database.Run(
      "INSERT INTO messages (sender, receiver, content, created, seen, receiver_keeps) VALUES (?, ?, ?, ?, ?, ?)"
      " RETURNING id, sender, receiver, content, created, seen",
      player.Id(), receiver->Id(), content, now.Ticks(), now.AddYears(-1).Ticks(), delivered ? 1 : 0);
  const std::string text = MessageText(world, rows.at(0));
  request.Reply(true, "Sent");
  player.Send(Message("PrivateMessageSent", text));
  if (delivered) receiver->Send(Message("PrivateMessageReceived", text));
}

void SeenPrivateMessage(Request& request) {
  const int id = request.Int();
  // Only the receiver can mark a letter. The new time is at least created + 1: with created 1000
  // and a clock at 990 it becomes 1001. The letter thus no longer passes seen < created, and the
  // sender is told just once.
  for (const auto& row : request.world.database.Run(
           "UPDATE messages SET seen = max(created + 1, ? + 0) WHERE id = ? AND receiver = ? AND seen < created"
           " RETURNING sender",
           Moment::Now().Ticks(), id, request.player.Id())) {
    if (const Player* sender = request.world.accounts.Find(row[0])) sender->Send(Message("YourPrivateMessageSeen", id));
  }
}

void DeletePrivateMessage(Request& request) {
  Database& database = request.world.database;
  // The comparison is 0 for the player's own side, which clears that flag, and 1 for the other
  // side, which leaves it alone. A player who is neither changes nothing, and a letter to oneself
  // loses both.
  database.Run(
      "UPDATE messages SET sender_keeps = sender_keeps AND sender != ?1,"
      " receiver_keeps = receiver_keeps AND receiver != ?1 WHERE id = ?2",
      request.player.Id(), request.Int());
  // Also removes a blocked letter as soon as its sender deletes it, since its receiver flag was 0
  // from the start.
  database.Run("DELETE FROM messages WHERE NOT sender_keeps AND NOT receiver_keeps");
}

constexpr Command kCommands[] = {
    {"LoadMessages", LoadMessages},
    {"WritePrivateMessage", WritePrivateMessage},
    {"SeenPrivateMessage", SeenPrivateMessage},
    {"DeletePrivateMessage", DeletePrivateMessage},
};

}  // namespace

Commands PrivateMessageCommands() { return kCommands; }

}  // namespace kib::standin
