#pragma once

#include "theme/element.hpp"

namespace kib {

/// The overlays that live as long as the match scene. Each starts hidden.
kit::Element ChatLogView();
kit::Element ReactionPickerView();
kit::Element TypedChatView();
kit::Element SpectatorListView();
kit::Element CardInfoBarView();

}  // namespace kib
