#pragma once

#include "theme/element.hpp"

namespace kib {

class WinnersScene;

inline constexpr float kEndBarHeight = 148;

/// Beams of light that fade towards their ends.
kit::Element Sunburst(Color color, float diameter);
/// A `WinnerIcon` whose badge is at scale 0.
kit::Element WinnerIconView();
/// The hidden panel that announces the winners, with its animation.
kit::Element WinnerPanel(WinnersScene& scene);
void BuildWinnerAvatar(Node& root);
void BuildEndPlayerBar(Node& root);

/// The hidden notice in the middle of the table. Its first child is the text.
kit::Element ResultNoticeView();
inline constexpr char kResultShowClip[] = "WinResultsShow";
inline constexpr char kResultHideClip[] = "WinResultsHide";

}  // namespace kib
