#pragma once

#include "engine/scene/input.hpp"
#include "engine/ui/scroll_bar.hpp"

namespace kib {

/// Whether the last press landed on a scroll bar, which then does the scrolling.
inline bool IsScrollBarSelected() { return Input::Selected() && Input::Selected()->GetNode().TryGet<ScrollBar>(); }

}  // namespace kib
