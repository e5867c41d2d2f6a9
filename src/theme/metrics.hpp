#pragma once

namespace kib {

/// Font sizes, in canvas units like everything here.
namespace TypeScale {
inline constexpr float Huge = 120;
inline constexpr float Display = 76;
inline constexpr float Title = 52;
inline constexpr float Large = 40;
inline constexpr float Button = 34;
inline constexpr float Body = 30;
inline constexpr float Hint = 24;
inline constexpr float Small = 20;
}  // namespace TypeScale

namespace Metrics {
inline constexpr float PanelRadius = 36;
inline constexpr float ControlRadius = 24;
inline constexpr float SmallRadius = 16;
inline constexpr float CardRadius = 26;

inline constexpr float SmallGap = 8;
inline constexpr float Gap = 16;
inline constexpr float WideGap = 24;
inline constexpr float PanelPadding = 44;
inline constexpr float ScreenMargin = 32;

/// The least height of anything that is pressed.
inline constexpr float Target = 68;
inline constexpr float ControlHeight = 88;
inline constexpr float ButtonHeight = 96;
inline constexpr float IconSize = 48;
}  // namespace Metrics

}  // namespace kib
