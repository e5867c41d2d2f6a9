#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/event.hpp"

namespace kib {

/// What a line is found by, while it waits and once it has a row.
struct ChatLineKey {
  std::string id;
  int playerDbID = -1;
  bool pinned = false;
};

/// The steps that wait for a chat view, first in, first out. Of the lines it keeps only those that could still be
/// shown, though it counts them all.
class ChatQueue {
 public:
  explicit ChatQueue(int rowLimit) : rowLimit_(rowLimit) {}

  void Push(ChatLineKey line, Action addRow);
  /// A step that adds no row. One that waits under the same name gives way to it, so that a view which is not shown
  /// for a long time keeps one of each.
  void Push(std::string name, Action step);
  /// False when nothing waits.
  bool RunNext();
  void Drop(FunctionRef<bool(const ChatLineKey&)> matches);
  void Clear();

  int Size() const { return static_cast<int>(steps_.size()); }
  int UnreadLines() const { return unread_; }

 private:
  struct Step {
    std::optional<ChatLineKey> line;
    Action run;
    std::string name;
  };

  int rowLimit_;
  std::deque<Step> steps_;
  int unread_ = 0;
};

}  // namespace kib
