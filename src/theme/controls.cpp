/*
 * Builds input controls as trees of named nodes, made of plain shapes, boxes and texts. For a
 * working control, a later step adds the component that drives it and, in most cases here, hands
 * it its parts by name. Steps run in the order written, so the look must come before the wiring,
 * and a renamed node needs its lookup changed too.
 */
#include "theme/controls.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/buttons.hpp"
#include "theme/containers.hpp"
#include "theme/pictures.hpp"
#include "theme/texts.hpp"

namespace kib::kit {
namespace {

constexpr Vec2 kSwitchSize{100, 56};
constexpr float kKnobSize = 44;
constexpr float kKnobIconSize = 28;
constexpr float kCheckBoxSize = 56;
constexpr float kTrackHeight = 16;
constexpr float kHandleSize = 48;
constexpr float kBarInset = 8;
constexpr float kFieldPadding = 30;
constexpr float kFieldOutline = 3;
constexpr float kTallFieldHeight = 240;

/// Gives a field of several lines a height that, unlike a fixed one, can grow.
class TallField final : public Component {
 public:
  std::optional<float> MeasureHeight(float) const override { return kTallFieldHeight; }
};

}  // namespace

Element Tabs(std::vector<Caption> captions, std::function<void(int)> onClick) {
  const Element row = Row().Named("Tabs").Background(Palette::Well, Metrics::ControlRadius).Pad(Metrics::SmallGap);
  return row.Gap(Metrics::SmallGap).With([captions = std::move(captions), onClick = std::move(onClick)](Node& node) {
    auto& bar = node.Add<TabBar>();
    for (int index = 0; const Caption& caption : captions) {
      // Selects first, so `onClick` already finds the new tab selected. The action keeps its own
      // copy of `onClick` but only a reference to the bar, which sits on the buttons' parent.
      const Action click = [&bar, onClick, index] {
        bar.Select(index);
        if (onClick) onClick(index);
      };
      Add(node, SmallButton(caption).Named("Tab").FontSize(TypeScale::Body).Pad(Metrics::Gap, 0).Grow().OnClick(click));
      ++index;
    }
    // Waits until the buttons exist. It does not go through `click`, so `onClick` is not called
    // for this first selection.
    bar.Select(0);
  });
}

Element Switch(bool on) { return SwitchLook().Attach<SwitchView>(on); }

Element SwitchLook() {
  // Starts in the off position with its icon hidden, so the look alone shows a switch that is off.
  // The gap to the track's end is then 50 - 21 - 22 = 7.
  const Element knob =
      Circle(Palette::White, kKnobSize).Named("Knob").At(Anchor::Center, {-SwitchView::kKnobTravel, 0});
  return Shape(Palette::Well, kFullyRound)
      .Named("Switch")
      .Size(kSwitchSize.x, kSwitchSize.y)
      .Children({
          knob.Children({Icon("check", kKnobIconSize).Tint(Palette::Good).Hidden()}),
      });
}

Element CheckBoxLook() {
  return Shape(Palette::Good, Metrics::SmallRadius)
      .Named("CheckBox")
      .Size(kCheckBoxSize)
      .Children({Icon("check").Named("Check")});
}

Element Slider(const SliderRange& range, std::function<void(float)> onChanged) {
  // "Travel" is the track less half a handle at both ends. On a track 300 wide it runs from 24 to
  // 276, so a handle centred on either end stays within the track. The negative inset takes the
  // fill back by those 24, to the track's own left end.
  const Element fill = Shape(Palette::Good, kFullyRound).Named("Fill").Fill({.left = -kHandleSize / 2});
  const Element handle = Circle(Palette::White, kHandleSize).Named("Handle").Edit<Picture>([](Picture& picture) {
    picture.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -3}, .blur = 6};
  });
  const Element track = Shape(Palette::Well, kFullyRound).Named("Track").With([](Node& node) {
    node.SetAnchors(Anchor::Left, Anchor::Right);
    node.SetRelativeSize({0, kTrackHeight});
  });
  return Box({track.Children({Box({fill, handle}).Named("Travel").Fill(Insets::Sides(kHandleSize / 2))})})
      .Named("Slider")
      .Height(Metrics::Target)
      .Grow()
      .Solid()
      .With([range, onChanged = std::move(onChanged)](Node& node) {
        auto& slider = node.Add<kib::Slider>(range);
        const Node& travel = node.Child("Track").Child("Travel");
        slider.Fill = travel.Child("Fill");
        slider.Handle = travel.Child("Handle");
        if (onChanged) slider.OnChanged.Add(onChanged);
      });
}

Element ScrollBar(BarDirection direction) {
  // Narrows the handle across the bar's direction only: in a bar 30 wide it is 30 - 2 * 8 = 14
  // wide, while all 30 catch the pointer.
  const Insets inset = direction == BarDirection::Rightwards ? Insets::Sides(0, kBarInset) : Insets::Sides(kBarInset);
  return Box({Shape(Palette::Hint.WithAlpha(0.4f), kFullyRound).Named("Handle").Fill(inset)})
      .Named("Bar")
      .Solid()
      .With([direction](Node& node) { node.Add<kib::ScrollBar>(direction).Handle = node.Child("Handle"); });
}

Element Field(const Caption& placeholder, const TextRules& rules) {
  return FieldLook(placeholder, rules.multiLine).With([rules](Node& node) { WireField(node.Add<TextInput>(rules)); });
}

Element FieldLook(const Caption& placeholder, bool multiLine) {
  const Element hint = Text(placeholder).Named("Placeholder").Tint(Palette::Hint.WithAlpha(0.8f)).Fill();
  const Element area = Box({Text().Tint(Palette::Text).Fill(), multiLine ? hint.TopAligned() : hint.OneLine()})
                           .Named("Area")
                           .Clipped()
                           .Fill(Insets::Sides(kFieldPadding, multiLine ? Metrics::WideGap : kFieldOutline));
  const Element field = Shape(Palette::Well, Metrics::ControlRadius)
                            .Named("Field")
                            .Outlined(Palette::Quiet, kFieldOutline)
                            .Solid()
                            .Grow()
                            .Children({area});
  if (!multiLine) return field.Height(Metrics::ButtonHeight);
  // `Children` adds to those already there, so "Area" stays. A fixed height here would keep the
  // field from growing in a column.
  return field.Attach<TallField>().Children(
      {ScrollBar().Dock(Anchor::Right, Metrics::WideGap, Insets::Sides(4, Metrics::Gap))});
}

// Expects the tree of `FieldLook` below the input's node and a picture on the node itself. Call it
// once per input, as each call adds another pair of focus handlers.
void WireField(TextInput& input) {
  Node& node = input.GetNode();
  input.Placeholder = node.Child("Area").Child("Placeholder").Get<Label>();
  input.SetLabel(node.Child("Area").Child("Text").Get<Label>());
  // Only a field of several lines has a bar, so this lookup may find none.
  if (const Node* bar = node.FindChild("Bar")) input.SetBar(bar->Get<kib::ScrollBar>());

  auto& surface = node.Get<Picture>();
  input.OnFocused.Add(surface, [&surface] { surface.EditStyle().outline.color = Palette::Selected; });
  // Must stay the outline colour of `FieldLook`, or a field would look different after losing
  // focus than before gaining it.
  input.OnBlurred.Add(surface, [&surface] { surface.EditStyle().outline.color = Palette::Quiet; });
}

}  // namespace kib::kit
