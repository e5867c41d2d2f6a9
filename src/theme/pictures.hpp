#pragma once

#include <string_view>

#include "engine/render/sprite.hpp"
#include "theme/caption.hpp"
#include "theme/element.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"

namespace kib {
class Picture;
}

namespace kib::kit {

/// A `Picture` of the sprite, in its proportions; a white rectangle while it has none.
Element Image(Sprite sprite = {});
Element Shape(Color color, float radius = 0);
Element Circle(Color color, float diameter);
/// A soft round light.
Element Glow(Color color, float diameter);
/// A white Material icon, such as "settings".
Element Icon(std::string_view name, float size = Metrics::IconSize);
Element Emoji(std::string_view emoji, float size = Metrics::IconSize);

/// One round `Picture`; it shows a silhouette until it is given a sprite.
Element Avatar(float diameter = 80, Sprite sprite = {});
/// A count or a word on a small coloured pill; the label is its first child.
Element Badge(const Caption& caption = {}, Color color = Palette::Alert);
/// An icon on a large disc, centred in a row: the head of a small window.
Element Emblem(std::string_view icon, Color color = Palette::Selected);
/// A turning arc, named "Spinner".
Element Spinner(float diameter = 72);
/// A track whose child "Fill" shows its picture's fill amount; `fill` is pointed at that picture.
Element ProgressBar(Ref<Picture>& fill, float amount = 0, Color color = Palette::Good);

/// The ground of a whole screen. The colour of its child "Glow" shines down from the top.
Element Backdrop(Color glow = Palette::Selected);
/// Darkens all of its parent and catches the pointer.
Element Dimmer();

}  // namespace kib::kit
