#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "theme/caption.hpp"
#include "theme/element.hpp"
#include "theme/switch_view.hpp"
#include "theme/tab_bar.hpp"

namespace kib::kit {

/// A `TabBar` of equal buttons, with the first selected. `onClick` gets the index of the one clicked.
Element Tabs(std::vector<Caption> captions, std::function<void(int)> onClick = {});

/// A `SwitchView`. It does not flip by itself: give it, or the tile around it, an `OnClick`.
Element Switch(bool on = false);
/// The track's picture alone, with the child "Knob" (off at x -21, on at 21) and its hidden child "Icon".
Element SwitchLook();
/// A rounded picture with the child "Check".
Element CheckBoxLook();

/// A `kib::Slider`. In a row it grows.
Element Slider(const SliderRange& range = {}, std::function<void(float)> onChanged = {});
/// A `kib::ScrollBar`, to be docked along an edge.
Element ScrollBar(BarDirection direction = BarDirection::Downwards);

/// A `TextInput` on a sunken surface. In a row it grows, and one of several lines also in a column.
Element Field(const Caption& placeholder = {}, const TextRules& rules = {});
/// The same without the `TextInput`; `WireField` then joins it to one of a derived class on the same node.
Element FieldLook(const Caption& placeholder = {}, bool multiLine = false);
void WireField(TextInput& input);

}  // namespace kib::kit
