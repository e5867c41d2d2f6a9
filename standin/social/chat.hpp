#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/chat_record.hpp"

namespace kib::standin {

class Player;
class Room;
struct World;

/// The public chat with its recent lines, and each lobby's own.
class Chat {
 public:
  explicit Chat(World& world) : world_(world) {}

  /// The recent public lines, one chat line to a text line.
  std::string History() const;
  void Say(const Player& player, const std::string& text, bool pinned);
  void SayInLobby(const Player& player, const Room& room, const std::string& text);
  /// One of the "%JOINED%" kind, which the client words itself.
  void NoteInLobby(const Room& room, const std::string& note);
  void AnnounceWin(const std::string& text);
  void Delete(const std::string& id);

 private:
  ChatRecord NewRecord(const std::string& text);
  ChatRecord NewRecord(const Player& player, const std::string& text);

  World& world_;
  std::deque<ChatRecord> history_;
  int lastId_ = 0;
};

}  // namespace kib::standin
