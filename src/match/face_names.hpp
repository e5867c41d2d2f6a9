/*
 * Holds two compile-time lists that turn a position in the match scene's face templates into a
 * content name. The position is the whole link between them, so inserting, removing or sorting
 * entries on one side alone would give later cards the wrong faces. In the normal list index 0 is
 * "Draw2", a digit n stands at n + 1 (so "Num4" is at 5), and "Reverse" follows at 11. The order
 * is not alphabetical throughout: "WildNumberShuffle" comes after "WildSwitch".
 */
#pragma once

#include <array>
#include <string_view>

namespace kib {

/// The content names of the cards' faces, in the orders of the match scene's two lists of face templates.
inline constexpr auto kNormalFaceNames = std::to_array<std::string_view>({"Draw2",
                                                                          "Num0",
                                                                          "Num1",
                                                                          "Num2",
                                                                          "Num3",
                                                                          "Num4",
                                                                          "Num5",
                                                                          "Num6",
                                                                          "Num7",
                                                                          "Num8",
                                                                          "Num9",
                                                                          "Reverse",
                                                                          "Skip",
                                                                          "Wild",
                                                                          "WildDouble",
                                                                          "WildDraw4",
                                                                          "WildFind0",
                                                                          "WildSwitch",
                                                                          "WildNumberShuffle",
                                                                          "WildWatcher",
                                                                          "WildBomb",
                                                                          "WildSteal",
                                                                          "WildDisarm",
                                                                          "WildUnited",
                                                                          "WildBlackHole",
                                                                          "WildSight",
                                                                          "WildFastPick"});

// Indices start again at 0 here, so an index means nothing without knowing which list it belongs
// to. The dark faces take 0 to 14 and the light ones 15 to 17. A dark digit n stands at n + 3, so
// "FlipDarkNum4" is at 7, where the normal list has "Num6". The array's length follows from its
// entries, so there is no separate count to update.
inline constexpr auto kFlipFaceNames = std::to_array<std::string_view>(
    {"FlipDarkDraw5", "FlipDarkDrawColor", "FlipDarkFlipSide", "FlipDarkNum0", "FlipDarkNum1", "FlipDarkNum2",
     "FlipDarkNum3", "FlipDarkNum4", "FlipDarkNum5", "FlipDarkNum6", "FlipDarkNum7", "FlipDarkNum8", "FlipDarkNum9",
     "FlipDarkReverse", "FlipDarkSkipAll", "FlipLightDraw1", "FlipLightDraw2", "FlipLightFlipSide"});

}  // namespace kib
