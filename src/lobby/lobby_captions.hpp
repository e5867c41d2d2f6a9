#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kib {

/// One of the own-lobby screen's fixed captions: a translation key, and the number that goes into its "%1".
struct LobbyCaption {
  std::string_view key;
  int number = 0;
};

/// The own-lobby screen's fixed captions by their places. A place without a key is left to the layout.
inline constexpr auto kLobbyCaptions = std::to_array<LobbyCaption>({
    {"BTN_OPEN_FRIENDS_CAPT"},
    {"BTN_OPEN_FRIENDS"},
    {"TITLE_CARDPILE"},
    {"DESC_CARDPILE"},
    {"CAN_WATCH_TEXT"},
    {"ONE_WINNER_TEXT"},
    {"ANY_ROUND_TITLE"},
    {"ANY_ROUND_MESSAGE"},
    {"RULE_KIB_TITLE"},
    {"RULE_KIB_DESC"},
    {"TITLE_GAMEMODES"},
    {"DRAW_2_MATCH_TITLE"},
    {"DRAW_2_MATCH_DESC"},
    {"NSHUFFLE_TITLE"},
    {"NSHUFFLE_DESC"},
    {"7_0_TITLE"},
    {"7_0_DESC"},
    {"FLIP_TITLE"},
    {"FLIP_DESC"},
    {"TEAMPLAY_CAPT"},
    {"TEAMPLAY_DESC"},
    {"MATCHSETTINGSCAPT"},
    {"TURN_TIME_CAPT"},
    // The usual turn time and hand, which end the hints below those sliders.
    {"TURN_TIME_DESC_SECONDS", 10},
    {"CARDCOUNT_TITLE"},
    {"CARDCOUNT_DESC", 7},
    {"POINTS_CAPT"},
    {"POINTS_COUNT_DESC", 100},
    {"CLC_SPECIAL_CARDS"},
    {"CLC_SPECIAL_CARDS_COUNTER", 0},
    {"STRICT_MODE_CAPT"},
    {"STRICT_MODE_DESC"},
    {"ANTIAFK_TITLE"},
    {"ANTIAFK_DESC"},
    {"SORT_CARDS_CAPT"},
    {"BTN_SAVE_PRESET"},
    {"BTN_LOAD_PRESET"},
    {"BTN_LOAD_LAST_PRESET"},
    {"BTN_PRESETS_LOADSAVE"},
    {"BTN_ADD_BOT"},
    {"BTN_ADD_BOT_DESCRIPTION"},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {"BOMB_GAMEMODE_TITLE"},
    {"BOMB_GAMEMODE_DESC"},
    {"ROUND_TIME_CAPT"},
    {"TOURMODE_TITLE"},
    {"TOURMODE_DESC"},
    {"ERR_CARDPILECHANGED_TITLE"},
    {"CREATE_WILDFP_TITLE"},
    {"CREATE_WILDFP_DESC"},
});
static_assert(kLobbyCaptions.size() == 60);

/// The place of the caption with that key, if the screen's list has one.
constexpr std::optional<std::size_t> LobbyCaptionPlace(std::string_view key) {
  for (std::size_t place = 0; place < kLobbyCaptions.size(); ++place) {
    if (!key.empty() && kLobbyCaptions[place].key == key) return place;
  }
  return std::nullopt;
}

}  // namespace kib
