#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "social/chat/chat_queue.hpp"

namespace kib {

struct ChatLine;

/// What the two chat views share: a queue for each chat mode, and a limited list of rows that has the pinned ones on
/// top and the newest first.
class ChatFeed {
 public:
  struct Row {
    ChatLineKey line;
    Ref<Node> node;
  };

  /// The line gets its row once the view is shown in that mode.
  void Enqueue(const ChatLine& line, bool lobbyOnly);
  int PinnedCount() const;

  /// The public lines, and the lobby's.
  ChatQueue actions;
  ChatQueue privateActions;
  /// Oldest first.
  std::vector<Row> CreatedRows;
  Ref<Node> ChatContainer;

 protected:
  explicit ChatFeed(int rowLimit) : actions(rowLimit), privateActions(rowLimit), rowLimit_(rowLimit) {}
  virtual ~ChatFeed() = default;

  virtual void AddRow(const ChatLine& line) = 0;

  void DrainQueues();
  /// An unfilled row in its place; when the list is full, the oldest ordinary row makes room.
  Node& PlaceRow(const Template& rowTemplate, const ChatLine& line);
  /// Removes rows and waiting lines alike.
  void RemoveLines(FunctionRef<bool(const ChatLineKey&)> matches);
  static void TellOfLock();

 private:
  int rowLimit_;
};

}  // namespace kib
