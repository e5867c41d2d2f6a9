#pragma once

#include <string>
#include <vector>

#include "table/overlays/match_chat_row.hpp"

namespace kib {

class Fade;

/// The chat log of the table. It shows the newest lines and notices at half strength for a few seconds, and fully
/// under the pointer.
class InGameChatWindow final : public Component {
 public:
  /// As many lines as the console shows.
  static constexpr std::size_t kKeptLines = 26;

  /// A player's line, whose tags show as typed.
  void CreateRow(const std::string& nickName, const std::string& message);
  /// A row without a name, in the game's own words. A name put into it must show as typed already.
  void CreateNotice(const std::string& message);
  static void ClearHistory();

  /// The last lines of this match, oldest first.
  static inline std::vector<MatchChatLine> chatMessages;
  /// Also counts the lines that are no longer kept.
  static inline int ChatMessageCount = 0;

  Template RowTemplate;
  Ref<Node> RowContainer;
  /// The rows take turns through all but the last.
  std::vector<Color> ColorVariants;
  Ref<Fade> Group;

 private:
  void Step() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { hover_ = false; }
  void AddRow(const std::string& text);

  std::vector<Ref<Node>> rows_;
  std::size_t lastcolor_ = 0;
  bool hover_ = false;
  float sleep_ = 0;
};

}  // namespace kib
