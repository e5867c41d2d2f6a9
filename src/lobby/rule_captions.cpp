/*
 * Holds one table that ties each rule's key to its emoji and translation keys, and looks rules up
 * in it. The limits of a slider are not kept here but read from LobbyRules under the same key, so
 * the two must agree on the spelling.
 */
#include "lobby/rule_captions.hpp"

#include <algorithm>

#include "model/lobby_rules.hpp"
#include "services/translator.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

// The fields are key, emoji, title, description and unit, and those left out at the end stay empty
// strings. Keys must be unique, since a search stops at the first match.
constexpr RuleCaption kCaptions[] = {
    {"CanWatch", "🍿", "CAN_WATCH_TEXT", "CAN_WATCH_DESC"},
    {"OneWinner", "🥇", "ONE_WINNER_TEXT", "ONE_WINNER_DESC"},
    {"AnyTime", "🚪", "ANY_ROUND_TITLE", "ANY_ROUND_MESSAGE"},
    {"Vok", "📣", "RULE_KIB_TITLE", "RULE_KIB_DESC"},
    {"StrictMode", "📏", "STRICT_MODE_CAPT", "STRICT_MODE_DESC"},
    {"AntiAFK", "😴", "ANTIAFK_TITLE", "ANTIAFK_DESC"},
    {"SortCards", "🌈", "SORT_CARDS_CAPT", "SORT_CARDS_DESC"},
    {"Tournament", "🏆", "TOURMODE_TITLE", "TOURMODE_DESC"},
    {"FastPick", "⚡", "CREATE_WILDFP_TITLE", "CREATE_WILDFP_DESC"},

    {"7n0", "🔄", "7_0_TITLE", "7_0_DESC"},
    {"BombMode", "💣", "BOMB_GAMEMODE_TITLE", "BOMB_GAMEMODE_DESC"},
    {"Draw2Match", "🎣", "DRAW_2_MATCH_TITLE", "DRAW_2_MATCH_DESC"},
    {"NumberShuffle", "🔢", "NSHUFFLE_TITLE", "NSHUFFLE_DESC"},
    {"Flip", "🌗", "FLIP_TITLE", "FLIP_DESC"},
    {"TeamPlay", "🤝", "TEAMPLAY_CAPT", "TEAMPLAY_DESC"},

    {"WildNumberShuffle", "🎲", "CLC_SHUFFLE_CARD_TITLE", "CLC_SHUFFLE_CARD_DESC"},
    {"WildWatcher", "👀", "CLC_WATCHER_CARD_TITLE", "CLC_WATCHER_CARD_DESC"},

    {"TurnTime", "⏱️", "TURN_TIME_CAPT", "TURN_TIME_HINT", "TURN_TIME_DESC_SECONDS"},
    {"CardCount", "🖐️", "CARDCOUNT_TITLE", "CARDCOUNT_HINT", "CARDPILE_NUM_CARDS"},
    {"WinScore", "🎯", "POINTS_CAPT", "POINTS_COUNT_DESC", "POINTS_COUNTER"},
    {"RoundTime", "⏳", "ROUND_TIME_CAPT", "ROUND_TIME_HINT"},

    {"CardPile_Numbers", "", "CARDPILE_NUMBERS"},
    {"CardPile_Zeros", "", "CARDPILE_ZEROS"},
    {"CardPile_Skips", "", "CARDPILE_SKIPS"},
    {"CardPile_Reverses", "", "CARDPILE_REVERSES"},
    {"CardPile_Draw2s", "", "CARDPILE_DRAW2S"},
    {"CardPile_Wilds", "", "CARDPILE_WILDS"},
    {"CardPile_Draw4s", "", "CARDPILE_DRAW4S"},
    {"CardPile_Specials", "", "CARDPILE_SPECIALS"},
    {"CardPile_LightNumbers", "", "CARDPILE_LIGHTNUMBERS"},
    {"CardPile_DarkNumbers", "", "CARDPILE_DARKNUMBERS"},
    {"CardPile_LightZeros", "", "CARDPILE_LIGHTZEROS"},
    {"CardPile_DarkZeros", "", "CARDPILE_DARKZEROS"},
    {"CardPile_DarkDraw5", "", "CARDPILE_DARKDRAW5"},
    {"CardPile_DarkDrawColor", "", "CARDPILE_DARKDRAWCOLOR"},
    {"CardPile_DarkFlipSide", "", "CARDPILE_DARKFLIPSIDE"},
    {"CardPile_LightFlipSide", "", "CARDPILE_LIGHTFLIPSIDE"},
    {"CardPile_DarkReverse", "", "CARDPILE_DARKREVERSE"},
    {"CardPile_DarkSkipAll", "", "CARDPILE_DARKSKIPALL"},
    {"CardPile_FlipDraw1", "", "CARDPILE_FLIPDRAW1"},
    {"CardPile_FlipDraw2", "", "CARDPILE_FLIPDRAW2"},
    {"CardPile_FlipLightReverse", "", "CARDPILE_FLIPLIGHTREVERSE"},
    {"CardPile_FlipLightSkip", "", "CARDPILE_FLIPLIGHTSKIP"},
};

}  // namespace

// An empty unit means that the value is shown as a time, as for RoundTime, while CardCount has a
// unit of its own. "%n" is handed in as the translation's argument so that the placeholder is
// still there for the slider to fill with its number. Unit is dereferenced and so must not be
// null.
std::string RuleCaption::SliderFormat() const { return *Unit ? Translator::Get(Unit, "%n") : UISlider::kTimeFormat; }

// The rule's numbers become floats because the slider works with them, and wholeNumbers keeps its
// values integral.
SliderRange RuleCaption::Range() const {
  const LobbyRule& rule = LobbyRules::Get(Key);
  return {.min = static_cast<float>(rule.Min),
          .max = static_cast<float>(rule.Max),
          .wholeNumbers = true,
          .step = static_cast<float>(rule.Step)};
}

const RuleCaption& CaptionOfRule(std::string_view key) {
  // Compares the text of the keys, case included, so "vok" does not find "Vok". The result refers
  // into the constant table and stays valid for as long as the program runs.
  const RuleCaption* caption = std::ranges::find(kCaptions, key, &RuleCaption::Key);
  // This has to throw, as the pointer is past the end of the table and must not be dereferenced.
  if (caption == std::end(kCaptions)) ThrowMissingKey(key);
  return *caption;
}

}  // namespace kib
