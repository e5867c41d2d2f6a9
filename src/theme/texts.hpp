#pragma once

#include "theme/caption.hpp"
#include "theme/element.hpp"

/// Each is one node with a `Label` that starts at the left, wraps, and shrinks when its box is too small.
namespace kib::kit {

/// Very large, heavy, centred capitals: a countdown, a winner.
Element Display(const Caption& caption = {});
/// Large, heavy capitals: the name of a window or screen.
Element Title(const Caption& caption = {});
/// Heavy capitals of body size: the name of a section, setting or player.
Element Heading(const Caption& caption = {});
/// Body text.
Element Text(const Caption& caption = {});
/// Small and muted.
Element Hint(const Caption& caption = {});

}  // namespace kib::kit
