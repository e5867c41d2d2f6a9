/*
 * Drives slider, scroll view, scroll bar and text input with pointer, wheel and key events, and
 * checks what they report and where they come to rest. Controls builds the areas that the pointer
 * can hit; Scrolling and Typing derive from it and set up one kind of control each. Positions are
 * measured from the middle of the canvas.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/stack_layout.hpp"
#include "engine/ui/text_input.hpp"
#include "tests/support/stage_test.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class Controls : public StageTest {
 protected:
  Node& Area(Vec2 size, Vec2 position = {}) {
    Node& node = canvas.AddChild();
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    node.Add<HitArea>();
    return node;
  }
};

TEST_F(Controls, SliderReportsEachRealChangeByPointerOrCode) {
  auto& slider = Area({400, 60}).Add<Slider>(SliderRange{0, 10, true});
  std::vector<float> values;
  slider.OnChanged.Add([&](float value) { values.push_back(value); });

  // 2.5 becomes 2, as the slider holds whole numbers, so setting 2 next is no change and is not
  // reported.
  slider.SetValue(2.5f);
  slider.SetValue(2);
  MoveTo({0, 0});
  Hold();
  // Far outside the slider, but a held pointer keeps dragging it, up to the end of the range.
  MoveTo({900, 300});
  Hold(false);
  slider.SetInteractable(false);
  Click({-150, 0});
  EXPECT_THAT(values, ElementsAre(2, 5, 10));
}

/// A view 400 high over ten buttons of 100.
class Scrolling : public Controls {
 protected:
  // Content grows with its rows to 1000, which leaves 1000 - 400 = 600 to scroll. The run at the
  // end lets the layout settle before a test starts.
  Scrolling() {
    view.Content = content;
    view.SetBar(bar);
    content.PinTo(Anchor::Top);
    FixWidth(content, 300);
    content.Add<StackLayout>(Axis::Vertical);
    content.Add<SizeToContent>();
    for (int row = 0; row < 10; ++row) AddRow();
    Run();
  }
  void AddRow() {
    Node& row = content.AddChild();
    row.Add<HitArea>();
    row.Add<Button>().OnClick.Add([this] { ++clicks; });
  }
  float Offset() const { return content.AnchoredPosition().y; }

  ScrollView& view = Area({300, 400}).Add<ScrollView>();
  Node& content = view.GetNode().AddChild();
  ScrollBar& bar = Area({20, 400}, {200, 0}).Add<ScrollBar>(BarDirection::Upwards);
  int clicks = 0;
};

TEST_F(Scrolling, ADragIsNoClickAndCoastsOn) {
  Click({0, -150});
  Hold();
  // Five moves of 20 carry the content 100 up; only the click before the drag counts as one.
  for (float y = -130; y <= -50; y += 20) MoveTo({0, y});
  EXPECT_FLOAT_EQ(Offset(), 100);
  Hold(false);
  Run(0.2f);
  EXPECT_GT(Offset(), 150);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, OverscrollResistsAndSpringsBack) {
  MoveTo({0, 150});
  Hold();
  MoveTo({0, -150});
  EXPECT_GT(view.VerticalPosition(), 1);
  // The pointer went 300 down, yet the content follows by less than half of that.
  EXPECT_GT(Offset(), -150);
  Hold(false);
  Run(1);
  EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_F(Scrolling, WheelBarAndCodeAgreeOnThePosition) {
  MoveTo({0, 0});
  Feed(WheelTurned{-50});
  Run(1);
  EXPECT_NEAR(Offset(), 600, 0.01);
  EXPECT_NEAR(bar.Value(), 0, 0.001);
  EXPECT_FLOAT_EQ(bar.HandleSize(), 0.4f);

  Click({200, 0});
  EXPECT_NEAR(Offset(), 300, 0.01);

  AddRow();
  // No frame has run since the row was added, so this must itself take in the new height: 1100 -
  // 400 = 700.
  view.ScrollToBottom();
  EXPECT_NEAR(Offset(), 700, 0.01);

  content.DestroyChildren();
  Run(1);
  EXPECT_NEAR(Offset(), 0, 0.01);
  EXPECT_EQ(bar.HandleSize(), 1);
}

class Typing : public Controls {
 protected:
  TextInput& Field(const TextRules& rules = {}) {
    Node& node = Area({300, 100});
    auto& input = node.Add<TextInput>(rules);
    label = node.AddChild().Add<Label>();
    input.SetLabel(*label);
    Click(node);
    return input;
  }
  void Type(std::string text) { Feed(TextTyped{std::move(text)}); }

  Ref<Label> label;
};

TEST_F(Typing, RulesFilterWhatIsPasted) {
  const struct {
    TextRules rules;
    const char* shown;
  } cases[] = {
      {{}, "<b>é1 23"},
      {{.limit = 4}, "<b>é"},
      {{.multiLine = true}, "<b>é1\n23"},
      {{.content = TextContent::Digits, .limit = 2}, "12"},
      {{.content = TextContent::Masked, .limit = 3}, "•••"},
  };
  platform.fakeDevice.clipboard = "<b>é1\r\n23";
  for (const auto& each : cases) {
    // Limits count characters that pass the filter, so Digits with 2 gives 12 although markup
    // comes first.
    Field(each.rules);
    Press(Key{'V'}, Key::Control);
    EXPECT_EQ(label->PlainText(), each.shown);
  }
}

TEST_F(Typing, EditsAtTheCaretAndSubmits) {
  TextInput& input = Field();
  std::vector<std::string> submitted;
  input.OnSubmit.Add([&](const std::string& text) { submitted.push_back(text); });

  Type("žltý kôň!");
  Press(Key::Backspace);
  // The caret goes before kôň, the next two keys cut žltý and its space, and Backspace at the
  // start does nothing.
  Press(Key::Left, Key::Control);
  Press(Key::Home, Key::Shift);
  Press(Key{'X'}, Key::Control);
  Press(Key::Backspace);
  Press(Key::Delete);
  Type("t");
  Press(Key::Enter);
  // Enter ended the editing, so this goes nowhere.
  Type("lost");
  EXPECT_EQ(platform.fakeDevice.clipboard, "žltý ");
  EXPECT_THAT(submitted, ElementsAre("tôň"));
  EXPECT_EQ(input.Text(), "tôň");
}

TEST_F(Typing, MaskedTextIsNeverCopied) {
  Field({.content = TextContent::Masked});
  Type("secret");
  Press(Key{'A'}, Key::Control);
  Press(Key{'C'}, Key::Control);
  EXPECT_EQ(platform.fakeDevice.clipboard, "");
}

TEST_F(Typing, TheCaretStaysInView) {
  for (const bool multiLine : {false, true}) {
    TextInput& input = Field({.multiLine = multiLine});
    const auto isInView = [&] {
      // The caret's middle, taken from the label's space to the canvas, must lie in the field,
      // give or take one unit.
      const Vec2 caret = label->GetNode().ToCanvas().Apply(label->CaretRect(input.Editor().Caret()).Center());
      return input.GetNode().CanvasBounds().Grown(1).Contains(caret);
    };
    Type("A text that is far too long for so small a field, however its lines are broken");
    EXPECT_TRUE(isInView());
    Press(Key::Home, Key::Control);
    EXPECT_TRUE(isInView());
  }
}

}  // namespace
}  // namespace kib
