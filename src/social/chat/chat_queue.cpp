/*
 * Keeps the steps of a chat view in order and runs them one at a time, counting the unread lines
 * apart from the steps.
 */
#include "social/chat/chat_queue.hpp"

#include <algorithm>

namespace kib {

void ChatQueue::Push(ChatLineKey line, Action addRow) {
  const auto isSameKind = [pinned = line.pinned](const Step& step) { return step.line && step.line->pinned == pinned; };
  // Pinned and ordinary lines are limited separately: with a limit of 17, up to 34 can wait. The
  // oldest of the same kind makes room, and stays in the unread count until `RunNext` finds the
  // queue empty.
  if (std::ranges::count_if(steps_, isSameKind) >= rowLimit_) steps_.erase(std::ranges::find_if(steps_, isSameKind));
  steps_.push_back({std::move(line), std::move(addRow), {}});
  ++unread_;
}

void ChatQueue::Push(std::string name, Action step) {
  std::erase_if(steps_, [&](const Step& waiting) { return !waiting.line && waiting.name == name; });
  steps_.push_back({std::nullopt, std::move(step), std::move(name)});
}

bool ChatQueue::RunNext() {
  if (steps_.empty()) {
    unread_ = 0;
    return false;
  }
  // Taken out before it runs, so the step may itself change the queue.
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  if (step.line) --unread_;
  Guard(step.run);
  return true;
}

void ChatQueue::Drop(FunctionRef<bool(const ChatLineKey&)> matches) {
  unread_ -=
      static_cast<int>(std::erase_if(steps_, [&](const Step& step) { return step.line && matches(*step.line); }));
}

void ChatQueue::Clear() {
  steps_.clear();
  unread_ = 0;
}

}  // namespace kib
