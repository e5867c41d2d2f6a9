#pragma once

#include <string>

#include "engine/scene/template.hpp"
#include "theme/buttons.hpp"
#include "theme/palette.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"
#include "widgets/ui_switch_button.hpp"

/// The game's widgets as elements for views. `Into` finds the widget by the `Ref`'s type:
///
///     kit::SwitchRow(Tr("CLEAN_NAMES"), {.onClick = Bind(window, &Options::Flip)}).Into(window.CleanNamesRadio)
namespace kib::kit {

/// A `QXButton` that swells and sinks. Listen through `onClick` or its event; `Element::OnClick` is for plain buttons.
Element AnimatedButton(const Caption& caption, Tone tone = Tone::Quiet, Action onClick = {});
/// The same on a `ButtonLook`, `IconButtonLook` or `RoundButtonLook`.
Element AnimatedLook(const Element& look, Action onClick = {});
/// The same around any element, which becomes the child "Face". Its first picture is the main graphic.
Element AnimatedAround(const Element& face, Action onClick = {});

struct ToggleOptions {
  /// A second line under a row's caption.
  Caption hint;
  /// Should call `MakeChecked` or `MakeUnchecked`, as the toggle does not flip by itself.
  Action onClick;
  /// With a property key, clicks are reported to the lobby screen.
  std::string lobbyKey;
  /// Of a check box.
  Color fill = Palette::Good;
};

/// A tile with a caption and an unchecked `UIRadioButton`; all of it takes the click.
Element SwitchRow(const Caption& caption, const ToggleOptions& options = {});
Element CheckRow(const Caption& caption, const ToggleOptions& options = {});
/// The `UIRadioButton` alone, which takes no clicks until it, or something around it, is made `Toggling`.
Element ToggleSwitch();
Element CheckBox(Color fill = Palette::Good);
/// Makes a click on the element one on the toggle in it.
Element Toggling(const Element& element, const ToggleOptions& options = {});

/// A `UISwitchButton` that only code flips, and one that also flips when it is clicked.
Element SwitchIndicator(bool on = false);
Element SwitchButton(bool on = false);

struct SliderOptions {
  SliderRange range{.min = 0, .max = 10, .wholeNumbers = true};
  /// As `UISlider::displayformat`.
  std::string format = "%n";
  /// With a property key, a new value is reported to the lobby screen.
  std::string lobbyKey;
  /// Called when it is let go at a new value.
  Action onUpdated;
};

/// A `UISlider` under its caption and value. The caption is the first label.
Element LabelledSlider(const Caption& caption, const SliderOptions& options = {});
/// A tile with the caption, the value and the `UISlider`, in that order of children, on one line.
Element SliderRow(const Caption& caption, const SliderOptions& options = {});

/// A `SimpleScroll` that grows. `row` builds a row, with a `SimpleScrollItemObject` on its root; `rowSize` leaves out
/// the gap between rows.
Element VirtualList(Template::Builder row, float rowSize, Axis axis = Axis::Vertical);

/// Gives the element a `TooltipShower`.
Element Explained(const Element& element, const std::string& caption = {}, const std::string& description = {});
/// The scene's `TooltipItem`.
Element Tooltip();

/// A `MyInputField` of several lines that a finger scrolls.
Element TouchScrolledField(const Caption& placeholder = {}, int limit = 0);
/// These add a `SpinningUI`, and a `UIFadeOutIndicator` to a picture.
Element Spinning(const Element& element, float degreesPerSecond);
Element Pulsing(const Element& picture, float speed = 2, float scaleDelta = 0.1f);

}  // namespace kib::kit
