/*
 * Checks where row, column and grid layouts put their children, and which nodes a layout pass
 * arranges at all. The tests build children under one shared box, let the fixture run, then
 * compare rectangles measured from the box's corner. Changes made between two runs show that new
 * texts, hidden nodes and edited cells lead to a new arrangement. The last test logs the arranging
 * itself, so it notices needless work that rectangles would not reveal.
 */
#include <utility>

#include "engine/ui/grid_layout.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/stack_layout.hpp"
#include "tests/support/stage_test.hpp"

namespace kib {
namespace {

/// Notes when its node is arranged, and puts other nodes out of date as it is.
class Arranged final : public Component {
 public:
  Arranged(std::vector<int>& log, int name) : log_(log), name_(name) {}

  std::vector<Node*> marks;

 private:
  void Arrange() override {
    log_.push_back(name_);
    // The list is emptied before its nodes are marked, so being arranged a second time marks
    // nothing again.
    for (Node* node : std::exchange(marks, {})) node->InvalidateLayout();
  }

  std::vector<int>& log_;
  int name_;
};

class Layouts : public StageTest {
 protected:
  Node& Item(LayoutHints hints = {}) {
    Node& item = box.AddChild();
    item.SetHints(hints);
    return item;
  }
  /// From the top left corner of the box, with y downwards.
  Rect Placed(const Node& item) {
    // Canvas y grows upwards, so the distance down is the outer top minus the inner top.
    const Rect outer = box.CanvasBounds();
    const Rect inner = item.CanvasBounds();
    return {inner.x - outer.x, outer.Max().y - inner.Max().y, inner.width, inner.height};
  }

  Node& box = canvas.AddChild();
};

TEST_F(Layouts, RowSharesWhatFixedChildrenLeaveAndSkipsTheRest) {
  box.SetSize({500, 100});
  box.Add<StackLayout>(Axis::Horizontal, LayoutStyle{.padding = Insets::All(10), .spacing = {20, 0}});
  Node& fixed = Item({.width = 140, .height = 40, .grow = 1});
  Node& ignored = Item({.ignore = true});
  Node& narrow = Item({.grow = 1});
  Node& wide = Item({.grow = 2});
  wide.SetPivot(Anchor::BottomRight);
  Run();
  // Padding and two gaps take 60 of the 500 and the fixed child takes 140 despite its grow. The
  // 300 left are split 1:2 into 100 and 200.
  EXPECT_EQ(Placed(fixed), (Rect{10, 30, 140, 40}));
  EXPECT_EQ(Placed(narrow), (Rect{170, 10, 100, 80}));
  EXPECT_EQ(Placed(wide), (Rect{290, 10, 200, 80}));
  EXPECT_EQ(ignored.LocalPosition(), Vec2());

  fixed.SetActive(false);
  narrow.Destroy();
  Run();
  EXPECT_EQ(Placed(wide), (Rect{10, 10, 480, 80}));
}

TEST_F(Layouts, ColumnFollowsItsWrappedTextWithinOneFrame) {
  FixWidth(box, 300);
  box.Add<StackLayout>(Axis::Vertical, LayoutStyle{.spacing = {0, 10}});
  box.Add<SizeToContent>();
  Node& row = Item();
  row.Add<StackLayout>(Axis::Horizontal);
  FixSize(row.AddChild(), {100, 10});
  auto& label = row.AddChild().Add<Label>("Hi");
  Node& footer = Item({.height = 50});
  Run();
  const float shortHeight = box.Size().y;

  label.SetText("A text that needs several lines of the room beside the picture");
  Run();
  // The child of width 100 beside it leaves the label 200 of the 300.
  EXPECT_FLOAT_EQ(label.GetNode().Size().x, 200);
  EXPECT_FALSE(label.Overflows());
  EXPECT_GT(box.Size().y, 2 * shortHeight);
  EXPECT_FLOAT_EQ(Placed(footer).Max().y, box.Size().y);

  label.SetText("Hi");
  Run();
  EXPECT_EQ(box.Size().y, shortHeight);
}

TEST_F(Layouts, GridWrapsByRoomColumnsOrRows) {
  // Cells 100 wide with gaps of 10 fit three times into 330, so the fifth is the second cell of
  // the second row, at x 110. With two columns and no width, a cell gets (330 - 10) / 2 = 160. A
  // single row puts the fifth at 4 * 50 = 200.
  const struct {
    GridCells cells;
    Rect fifth;
    float height;
  } cases[] = {
      {{.size = {100, 50}}, {110, 60, 100, 50}, 110},
      {{.size = {0, 50}, .columns = 2}, {0, 120, 160, 50}, 170},
      {{.size = {40, 50}, .rows = 1}, {200, 0, 40, 50}, 50},
  };
  FixWidth(box, 330);
  // Three columns use 320 of the 330, and Align::Start leaves the spare 10 at the right.
  auto& grid = box.Add<GridLayout>(GridCells{}, LayoutStyle{.spacing = {10, 10}, .horizontal = Align::Start});
  box.Add<SizeToContent>();
  for (int count = 0; count < 5; ++count) Item();

  for (const auto& each : cases) {
    grid.EditCells() = each.cells;
    Run();
    EXPECT_EQ(Placed(box.Child(4)), each.fifth);
    EXPECT_EQ(box.Size().y, each.height);
  }
}

TEST_F(Layouts, AmongManyChildrenThoseOutOfDateAreArrangedInTheirOrderAndNoOthers) {
  std::vector<int> arranged;
  std::vector<Node*> items;
  for (int item = 0; item < 300; ++item) {
    items.push_back(&Item());
    items.back()->Add<Arranged>(arranged, item);
  }
  Node& elsewhere = canvas.AddChild();
  elsewhere.SetActive(false);
  Node& newcomer = elsewhere.AddChild();
  newcomer.Add<Arranged>(arranged, 300);
  Run();
  // The newcomer stands under a hidden parent, so it is not among the 300.
  EXPECT_EQ(arranged.size(), 300u);
  arranged.clear();
  Run();
  EXPECT_THAT(arranged, testing::IsEmpty());

  // One that is arranged puts a later sibling out of date, which the same pass meets, and an earlier one, which waits
  // for the next. A hidden one waits until it is shown, and one that moves, or comes from elsewhere out of date, is
  // met where it now stands.
  items[200]->Get<Arranged>().marks = {items[250], items[20]};
  items[200]->InvalidateLayout();
  items[5]->InvalidateLayout();
  items[100]->SetActive(false);
  items[100]->InvalidateLayout();
  items[7]->InvalidateLayout();
  // Index 280 lies past item 250, so 7 is expected after it, yet before the newcomer at the end.
  items[7]->SetSiblingIndex(280);
  newcomer.SetParent(box);
  Run();
  EXPECT_THAT(arranged, testing::ElementsAre(5, 200, 250, 7, 300));
  arranged.clear();
  Run();
  EXPECT_THAT(arranged, testing::ElementsAre(20));
  arranged.clear();
  items[100]->SetActive(true);
  Run();
  EXPECT_THAT(arranged, testing::ElementsAre(100));
  arranged.clear();
  Run();
  EXPECT_THAT(arranged, testing::IsEmpty());
}

}  // namespace
}  // namespace kib
