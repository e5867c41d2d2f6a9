/*
 * Turns waiting chat lines into rows and keeps the list within its limit. Lines wait in the queue
 * of their mode until the view drains it, and each then gets its row through `AddRow`. The order
 * of `CreatedRows` is by age, while the order on screen is set by sibling index.
 */
#include "social/chat/chat_feed.hpp"

#include <algorithm>

#include "menu/menu_notices.hpp"
#include "services/translator.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

ChatLineKey KeyOf(const ChatLine& line) { return {line.id, line.playerDbID, line.pinned}; }

bool IsPinned(const ChatFeed::Row& row) { return row.line.pinned; }

/// A destroyed row stays a child until the frame's end, so it is moved behind those whose places are counted.
void Discard(Node& row) {
  row.SetActive(false);
  row.BringToFront();
  row.Destroy();
}

}  // namespace

void ChatFeed::Enqueue(const ChatLine& line, bool lobbyOnly) {
  (lobbyOnly ? privateActions : actions).Push(KeyOf(line), [this, line] { AddRow(line); });
}

int ChatFeed::PinnedCount() const { return static_cast<int>(std::ranges::count_if(CreatedRows, IsPinned)); }

// The mode is read again before each step, so a step that changes it turns the draining to the
// other queue.
void ChatFeed::DrainQueues() {
  while ((MenuChat::LobbyMode ? privateActions : actions).RunNext()) continue;
}

Node& ChatFeed::PlaceRow(const Template& rowTemplate, const ChatLine& line) {
  if (std::ssize(CreatedRows) >= rowLimit_) {
    auto oldest = std::ranges::find_if_not(CreatedRows, IsPinned);
    // When all rows are pinned, the oldest of them has to go.
    if (oldest == CreatedRows.end()) oldest = CreatedRows.begin();
    Discard(*oldest->node);
    CreatedRows.erase(oldest);
  }
  Node& row = rowTemplate.Instantiate(*ChatContainer);
  row.SetName(fmt::format("Message_{}[{}]", line.id, line.playerDbID));
  // A pinned line goes to the very top. With two pinned rows, an ordinary one goes to index 2,
  // above the older ordinary ones.
  row.SetSiblingIndex(line.pinned ? 0 : PinnedCount());
  CreatedRows.push_back({KeyOf(line), row});
  return row;
}

void ChatFeed::RemoveLines(FunctionRef<bool(const ChatLineKey&)> matches) {
  actions.Drop(matches);
  privateActions.Drop(matches);
  // The nodes go first, while the list still refers to them. `matches` is asked again for the
  // erasure, so it must give the same answer both times.
  for (const Row& row : CreatedRows) {
    if (matches(row.line)) Discard(*row.node);
  }
  std::erase_if(CreatedRows, [&](const Row& row) { return matches(row.line); });
}

void ChatFeed::TellOfLock() {
  MenuNotices::TellError(Translator::Get("FEATURE_SOON") + ", <color=#FFE369>" + Translator::Get("LOW_LEVEL_TO_CHAT") +
                         "!</color>");
}

}  // namespace kib
