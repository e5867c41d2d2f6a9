#pragma once

#include <string_view>

#include "theme/caption.hpp"
#include "theme/element.hpp"
#include "theme/metrics.hpp"

/// A button's root catches the pointer and holds the `Button`. Its first child, "Face", has the picture and a row
/// with the "Label", then the "Icon". So `Into` finds the button, its face's picture or its label by the `Ref`'s type.
namespace kib::kit {

enum class Tone { Main, Quiet, Selected, Good, Danger };
enum class ButtonSize { Normal, Small };

/// Yellow: the one thing a screen is for. Each takes the name of an icon to show after the caption.
Element MainButton(const Caption& caption = {}, std::string_view icon = {});
Element QuietButton(const Caption& caption = {}, std::string_view icon = {});
Element SelectedButton(const Caption& caption = {}, std::string_view icon = {});
Element GoodButton(const Caption& caption = {}, std::string_view icon = {});
Element DangerButton(const Caption& caption = {}, std::string_view icon = {});
/// A low one, for the rows of lists.
Element SmallButton(const Caption& caption = {}, Tone tone = Tone::Selected, std::string_view icon = {});
/// An icon with no surface; its "Face" is the icon.
Element IconButton(std::string_view icon);
/// An icon on a disc.
Element RoundButton(std::string_view icon, Tone tone = Tone::Quiet, float diameter = Metrics::ControlHeight);

/// The same looks with no `Button` and no movement, for widgets that bring their own behaviour.
Element ButtonLook(const Caption& caption = {}, Tone tone = Tone::Quiet, std::string_view icon = {},
                   ButtonSize size = ButtonSize::Normal);
Element IconButtonLook(std::string_view icon);
Element RoundButtonLook(std::string_view icon, Tone tone = Tone::Quiet, float diameter = Metrics::ControlHeight);
/// A button's root around any face, such as a `Tile`.
Element ButtonAround(Element face);

Color FaceColor(Tone tone);
Color InkColor(Tone tone);
/// Repaints the face, label and icon of a built button.
void SetTone(Node& button, Tone tone);

}  // namespace kib::kit
