/*
 * Assembles the game's widgets from the look elements of the theme. A function here typically
 * takes an element and hangs a `With` step on it, which adds the component to the built node and
 * joins it to child nodes found by name or type. Those names and the nesting are thus a contract
 * between the layout and the step that wires it. Rows are composed from the same pieces as the
 * single toggles and sliders.
 */
#include "widgets/widget_kit.hpp"

#include "theme/kit.hpp"
#include "widgets/helpers/my_input_field.hpp"
#include "widgets/helpers/spinning_ui.hpp"
#include "widgets/helpers/text_touch_scroll_helper.hpp"
#include "widgets/helpers/ui_fade_out_indicator.hpp"

namespace kib::kit {
namespace {

constexpr float kCheckBoxRim = 3;
constexpr float kKnobIconSize = 28;
constexpr float kValueWidth = 200;
constexpr float kRowSliderWidth = 340;

Element ToggleRow(const Caption& caption, const Element& toggle, const ToggleOptions& options) {
  Elements lines{Heading(caption).Named("Caption").OneLine()};
  if (!options.hint.text.empty()) lines.push_back(Hint(options.hint).Named("Hint"));
  return Toggling(Tile({Column(lines).Gap(0).Grow(), toggle}), options);
}

// Both flags are true by default in `UIRadioButton`. `Toggling` turns the reports on again when it
// is given a lobby key.
UIRadioButton& AddUncheckedToggle(Node& node) {
  auto& toggle = node.Add<UIRadioButton>();
  toggle.buttonChecked = false;
  toggle.LobbyButton = false;
  return toggle;
}

Element SliderValue() { return Heading().Named("Value").TextColor(Palette::Main).RightAligned().OneLine(); }

/// Joins the slider and the "Value" label of the element to a new `UISlider`.
Element WithUISlider(const Element& element, const SliderOptions& options) {
  return element.With([options](Node& node) {
    Ref<kib::Slider> control = node.FindBelow<kib::Slider>();
    auto& widget = control->GetNode().Add<UISlider>();
    // `SliderRow` has the "Value" label directly under the element, while `LabelledSlider` has it
    // one level down, in the line that is its first child.
    Node& line = node.FindChild("Value") ? node : node.Child(0);
    widget.slider = control;
    widget.display = line.Child("Value").Get<Label>();
    widget.displayformat = options.format;
    widget.ItemName = options.lobbyKey;
    widget.OnSliderUpdated.Add(options.onUpdated);
    // Connected last, since `SliderChanged` uses the slider and the label without checking them.
    control->OnChanged.Add(widget, [&widget](float) { widget.SliderChanged(); });
  });
}

}  // namespace

Element AnimatedButton(const Caption& caption, Tone tone, Action onClick) {
  return AnimatedLook(ButtonLook(caption, tone), std::move(onClick));
}

// The look must have a child "Face". The button sits on the outer node and animates only the face.
Element AnimatedLook(const Element& look, Action onClick) {
  return look.Solid().With([onClick = std::move(onClick)](Node& node) {
    auto& button = node.Add<QXButton>();
    Node& face = node.Child("Face");
    button.AnimateScale = true;
    button.AnimatedTransform = face;
    button.AnimatedGraphics = face.FindBelow<Picture>();
    if (button.AnimatedGraphics) {
      // All three states get the picture's own colour, so hovering and clicking do not tint it.
      button.NormalColor = button.HoverColor = button.ClickColor = button.AnimatedGraphics->GetColor();
    }
    if (onClick) button.OnClick.Add(onClick);
  });
}

Element AnimatedAround(const Element& face, Action onClick) {
  // The overlay supplies the outer node, with the given element as the "Face" that `AnimatedLook`
  // looks up.
  return AnimatedLook(Overlay({face.Named("Face")}), std::move(onClick));
}

Element SwitchRow(const Caption& caption, const ToggleOptions& options) {
  return ToggleRow(caption, ToggleSwitch(), options);
}

Element CheckRow(const Caption& caption, const ToggleOptions& options) {
  return ToggleRow(caption, CheckBox(options.fill), options);
}

Element ToggleSwitch() {
  // With `switchView` set, `UpdateLayout` leaves the unset check box parts alone.
  return Switch().With([](Node& node) { AddUncheckedToggle(node).switchView = node.Get<SwitchView>(); });
}

Element CheckBox(Color fill) {
  return CheckBoxLook().With([fill](Node& node) {
    UIRadioButton& toggle = AddUncheckedToggle(node);
    toggle.fillColor = fill;
    toggle.face = node.Get<Picture>();
    toggle.checkMark = node.Child("Check");
    // The inner corner gives up the width of the rim to stay parallel to the outer one: a radius
    // of 10 becomes 7.
    const float radius = toggle.face->Style().cornerRadius - kCheckBoxRim;
    toggle.hollow = Add(node, Shape(Palette::Well, radius).Named("Hollow").Fill(Insets::All(kCheckBoxRim)));
    // Has to come after the face, the mark and the hollow are set, as it uses all three.
    toggle.UpdateLayout();
  });
}

Element Toggling(const Element& element, const ToggleOptions& options) {
  // The empty action is there to give the node the `Button` that the step below fetches.
  return element.OnStillClick({}).With([options](Node& node) {
    const Ref<UIRadioButton> toggle = node.FindBelow<UIRadioButton>();
    if (!options.lobbyKey.empty()) {
      toggle->itemName = options.lobbyKey;
      toggle->LobbyButton = true;
    }
    auto& button = node.Get<Button>();
    // Added ahead of the caller's action, because that action may change the state from which
    // `ButtonClicked` picks its pitch.
    button.OnClick.Add(Bind(*toggle, &UIRadioButton::ButtonClicked));
    button.OnClick.Add(options.onClick);
  });
}

Element SwitchIndicator(bool on) {
  return SwitchLook().With([on](Node& node) {
    auto& toggle = node.Add<UISwitchButton>();
    toggle.Checked = on;
    toggle.Background = node.Get<Picture>();
    toggle.Bullet = node.Child("Knob").Get<Picture>();
    toggle.BulletIcon = node.Child("Knob").Child("Icon").Get<Picture>();
    toggle.DisabledBackgroundColor = Palette::Well;
    toggle.EnabledBackgroundColor = Palette::Good;
    toggle.DisabledBulletColor = Palette::Hint;
    toggle.EnabledBulletColor = Palette::White;
    toggle.DisabledSprite = Sprite::Icon("close");
    toggle.EnabledSprite = Sprite::Icon("check");

    Picture& icon = *toggle.BulletIcon;
    // Matches the initial `lastState` of `UISwitchButton`; if `on` is true, its first step swaps
    // in the other sprite.
    icon.SetSprite(toggle.DisabledSprite);
    icon.SetColor(Palette::Panel);
    icon.SetActive(true);
    FixSize(icon.GetNode(), icon.GetSprite().Size());
    // The icon is fitted by scale, not by size, because `UISwitchButton` sets the native size
    // again at each flip. A sprite 56 wide gets a scale of 0.5.
    icon.GetNode().SetScale(kKnobIconSize / icon.GetSprite().Size().x);
  });
}

Element SwitchButton(bool on) {
  // As in `Toggling`, the empty click action brings the `Button`, here bound to the flip itself.
  return SwitchIndicator(on).OnStillClick({}).With(
      [](Node& node) { node.Get<Button>().OnClick.Add(Bind(node.Get<UISwitchButton>(), &UISwitchButton::Clicked)); });
}

Element LabelledSlider(const Caption& caption, const SliderOptions& options) {
  // This line must stay the first child of the column, where `WithUISlider` looks for the value
  // label.
  const Element line = Row({Heading(caption).Named("Caption").OneLine().Grow(), SliderValue()});
  return WithUISlider(Column({line, Slider(options.range)}).Gap(0), options);
}

Element SliderRow(const Caption& caption, const SliderOptions& options) {
  return WithUISlider(Tile({Heading(caption).Named("Caption").OneLine().Grow(), SliderValue().Width(kValueWidth),
                            Slider(options.range).Width(kRowSliderWidth)}),
                      options);
}

Element TouchScrolledField(const Caption& placeholder, int limit) {
  return FieldLook(placeholder, true).With([limit](Node& node) {
    auto& field = node.Add<MyInputField>(TextRules{.limit = limit, .multiLine = true});
    WireField(field);
    auto& helper = node.Add<TextTouchScrollHelper>();
    helper.InputField = field;
    helper.ScrollingBar = field.Bar();
  });
}

Element Spinning(const Element& element, float degreesPerSecond) {
  return element.Attach<SpinningUI>(degreesPerSecond);
}

Element Pulsing(const Element& picture, float speed, float scaleDelta) {
  return picture.Attach<UIFadeOutIndicator>(speed, scaleDelta);
}

}  // namespace kib::kit
