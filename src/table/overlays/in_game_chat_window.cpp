/*
 * Turns players' lines and notices into coloured rows on the table and into a static history that
 * the console reads. CreateRow and CreateNotice format the text and pass it to AddRow, which wakes
 * the log; Step then fades it out and deactivates it.
 */
#include "table/overlays/in_game_chat_window.hpp"

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "services/player_text.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

constexpr std::size_t kShownRows = 4;
constexpr float kAwakeSeconds = 3;
constexpr float kAsleepSeconds = 3;
constexpr float kAwakeAlpha = 0.5f;
constexpr float kFadeRate = 5;
constexpr float kGrowSpeed = 10;

Routine GrowIn(Ref<Node> row) {
  // A new line can push out a row that is still growing, so the reference is tested again after
  // each frame. At 10 a second, growing takes a tenth of a second.
  for (float scale = 0; row && scale < 1; scale += kGrowSpeed * Time::Delta()) {
    row->SetScale(scale);
    co_await NextFrame();
  }
  if (row) row->SetScale(1);
}

}  // namespace

void InGameChatWindow::CreateRow(const std::string& nickName, const std::string& message) {
  AddRow("<size=40><b>" + ToUpper(NameAsTyped(nickName)) + ":</b></size> " +
         ToUpper(MenuChat::EmojiGenerator(AsTyped(message))));
}

void InGameChatWindow::CreateNotice(const std::string& message) { AddRow(ToUpper(MenuChat::EmojiGenerator(message))); }

void InGameChatWindow::AddRow(const std::string& text) {
  if (rows_.size() >= kShownRows) {
    rows_.front()->Destroy();
    rows_.erase(rows_.begin());
  }
  sleep_ = kAwakeSeconds;
  SetActive(true);

  // With five variants the index runs 1, 2, 3, 0, 1. At least two are needed, or the remainder
  // would be taken by zero.
  const MatchChatLine line{text, ColorVariants.at(++lastcolor_ % (ColorVariants.size() - 1))};

  auto& row = RowTemplate.Instantiate<MatchChatRow>(*RowContainer);
  row.Paint(line.text, line.color);
  // Measures the message, so it has to follow Paint.
  row.LimitHeight(GetNode().Size().x);
  row.GetNode().SendToBack();
  StartRoutine(GrowIn(rows_.emplace_back(row.GetNode())));

  // The history keeps 26 lines while only 4 rows are shown, so the two are trimmed separately.
  if (chatMessages.size() >= kKeptLines) chatMessages.erase(chatMessages.begin());
  chatMessages.push_back(line);
  ++ChatMessageCount;
}

void InGameChatWindow::ClearHistory() {
  chatMessages.clear();
  ChatMessageCount = 0;
}

void InGameChatWindow::Step() {
  // Above zero, sleep_ holds the log at half strength; below zero it fades out, and at -3 the node
  // is switched off. Under the pointer the count stands still.
  float target = 1;
  if (!hover_) {
    target = sleep_ > 0 ? kAwakeAlpha : 0;
    sleep_ -= Time::Delta();
  }
  Group->Alpha = Approach(Group->Alpha, target, kFadeRate);
  if (sleep_ <= -kAsleepSeconds) SetActive(false);
}

void InGameChatWindow::OnPointerEnter(const PointerEvent&) {
  sleep_ = kAwakeSeconds;
  hover_ = true;
}

}  // namespace kib
