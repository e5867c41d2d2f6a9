#pragma once

#include "theme/element.hpp"

namespace kib {

/// The logo between four bobbing cards, over the screens that come before the menu.
kit::Element Emblem(float height);

/// A large emblem over a caption. It covers its parent and catches the pointer.
kit::Element ConnectingScreen(const kit::Element& caption);

void FadeInWhenShown(Node& node);

}  // namespace kib
