/*
 * Lists the game modes in one fixed order, which the console uses as the index of its icons. Most
 * take their texts from the rule captions.
 */
#include "table/overlays/match_modes.hpp"

#include <vector>

#include "lobby/rule_captions.hpp"

namespace kib::MatchModes {
namespace {

// Editable returns as many entries as this array has, so these must stay at the front of All.
constexpr std::string_view kEditable[] = {"7n0", "BombMode", "Draw2Match", "NumberShuffle", "Flip", "TeamPlay"};

MatchMode ModeOfRule(std::string_view key) {
  const RuleCaption& caption = CaptionOfRule(key);
  return {caption.Key, caption.Emoji, caption.Title, caption.Description};
}

}  // namespace

std::span<const MatchMode> All() {
  // Built once on first use and kept, so the returned spans stay valid.
  static const std::vector<MatchMode> modes = [] {
    std::vector<MatchMode> all;
    for (const std::string_view key : kEditable) all.push_back(ModeOfRule(key));
    all.push_back(ModeOfRule("Tournament"));
    all.push_back({"IsMM", "⚡", "TITLE_QUICKGAME", "PHONE_QUICKGAME_DESC"});
    // Has to stay last: PaintModes treats the final icon as the plain game and never looks up its
    // empty property.
    all.push_back({"", "🃏", "GC_DEF_TITLE", "GC_DEF_DESC"});
    return all;
  }();
  return modes;
}

std::span<const MatchMode> Editable() { return All().first(std::size(kEditable)); }

}  // namespace kib::MatchModes
