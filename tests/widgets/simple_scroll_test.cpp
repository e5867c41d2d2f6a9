/*
 * Drives a SimpleScroll on a stage with the pointer, the wheel and edits, and checks which rows
 * are there, where items stand and what the bar reads. Tests start from Fill, which replaces the
 * list and keeps the item vector that it shares with it, so a test can read items or change them
 * behind the list's back. With 100 units an item and 300 in view, a longer list of n items scrolls
 * through 100n - 300 units as the bar goes from 0 to 1.
 */
#include "widgets/simple_scroll.hpp"

#include <algorithm>

#include "tests/harness/client_test.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

struct CountingRow final : SimpleScrollItemObject {
  void OnItemRedraw() override { ++redraws; }
  // Shared by all rows and kept from test to test, so set it to 0 just before the work to be
  // counted.
  static inline int redraws = 0;
};

/// Items of 100 in a view of 300.
class SimpleScrollTest : public ClientTest {
 protected:
  void Fill(int count, Axis axis = Axis::Vertical) {
    if (list) list->GetNode().Destroy();
    const auto row = [](Node& root) { root.Add<CountingRow>(); };
    kit::Add(MainCanvas(), kit::VirtualList(row, 100 - Metrics::SmallGap, axis).Size(300).Into(list));
    items = std::make_shared<SimpleScroll::Items>();
    for (int index = 0; index < count; ++index) items->push_back(std::make_shared<SimpleScrollItem>());
    list->Initialize();
    list->FillWithData(items);
    list->Repaint(true);
    RunFrames(2);
  }

  std::vector<int> Shown() const {
    std::vector<int> indices;
    for (const CountingRow* row : Stage::FindAll<CountingRow>()) indices.push_back(row->Index);
    std::ranges::sort(indices);
    return indices;
  }

  float Value() const { return list->ScrollingBar->Value(); }

  Ref<SimpleScroll> list;
  std::shared_ptr<SimpleScroll::Items> items;
};

TEST_F(SimpleScrollTest, ShowsOnlyTheItemsInView) {
  Fill(10);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
  list->FastForwardToIndex(9);
  EXPECT_EQ(Value(), 1);
  EXPECT_THAT(Shown(), ElementsAre(6, 7, 8, 9));
  // The last of 10 items starts at 900 and the list is scrolled by 1000 - 300 = 700, which leaves
  // 200, negative because y grows upwards.
  EXPECT_EQ((*items)[9]->ItemCanvasPosition, -200);
  list->FastForwardToIndex(10);
  EXPECT_EQ(Value(), 1);

  Fill(10, Axis::Horizontal);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  Drag(list->GetNode(), {-140, 0});
  EXPECT_NEAR((*items)[2]->ItemCanvasPosition, 60, 1);
}

TEST_F(SimpleScrollTest, AShortListStaysPut) {
  Fill(2);
  list->ScrollingBar->SetValue(1);
  EXPECT_EQ((*items)[0]->ItemCanvasPosition, 0);
}

TEST_F(SimpleScrollTest, EditsRenumberAndBadIndicesLoseNothing) {
  Fill(7);
  const auto moved = (*items)[2];
  list->RepositionItem(2, 5);
  EXPECT_EQ(moved->ItemIndex, 5);
  list->DeleteItem(0);
  // Moved from 2 to 5, the item drops to 4 with the deletion; the insertion at 6, the end of the
  // six left, does not shift it.
  list->InsertItem(6, std::make_shared<SimpleScrollItem>());
  EXPECT_EQ(moved->ItemIndex, 4);
  EXPECT_EQ(items->back()->ItemSize, 100);
  EXPECT_THROW(list->RepositionItem(0, 7), std::out_of_range);
  EXPECT_EQ(items->size(), 7);

  items->resize(1);
  list->ScrollingBar->SetValue(0.1f);
  EXPECT_THAT(Shown(), ElementsAre(0));
}

TEST_F(SimpleScrollTest, FollowsTheFingerAndIsThrownOnlyWhileItMoves) {
  Fill(103);
  Drag(list->GetNode(), {0, 100});
  Run(1);
  // 103 items give 10300 - 300 = 10000 units of travel, so a drag of 100 is 0.01.
  EXPECT_NEAR(Value(), 0.01, 1e-4);

  Hold();
  MoveTo(Vec2{0, 130});
  Release();
  Run(3);
  const float rested = Value();
  EXPECT_GT(rested, 0.05);
  Run(1);
  EXPECT_EQ(Value(), rested);
}

TEST_F(SimpleScrollTest, APressOnTheBarLeavesTheScrollingToIt) {
  Fill(103);
  Drag(*list->ScrollingBar->Handle, {0, -200});
  Run(1);
  EXPECT_EQ(Shown().back(), 102);
}

TEST_F(SimpleScrollTest, TheWheelStopsOnlyAGlideThatDidNotLock) {
  Fill(103);
  MoveTo(list->GetNode());
  list->SmoothMoveToIndex(50, 1, true);
  // Item 50 lies at 5000 of 10000, so 0.5 below shows that the locked glide ran its full second
  // despite this notch.
  Wheel(-1);
  Run(1.1);
  EXPECT_FLOAT_EQ(Value(), 0.5f);
  EXPECT_TRUE(list->ScrollingBar->IsInteractable());

  list->SmoothMoveToIndex(0, 1, false);
  Wheel(-1);
  Run(1.1);
  EXPECT_GT(Value(), 0.5f);
}

TEST_F(SimpleScrollTest, ScrollingWorkDoesNotGrowWithTheList) {
  const auto work = [&](int count) {
    Fill(count);
    MoveTo(list->GetNode());
    const float lastPosition = items->back()->ItemCanvasPosition;
    CountingRow::redraws = 0;
    for (int notch = 0; notch < 4; ++notch) Wheel(-1);
    EXPECT_EQ(items->back()->ItemCanvasPosition, lastPosition) << "an item out of view was visited";
    return std::pair(CountingRow::redraws, list->Container->ChildCount());
  };
  const auto few = work(100);
  // Two counts of 0 would be equal as well, so the work must first be shown to happen.
  EXPECT_GT(few.first, 0);
  EXPECT_EQ(work(10'000), few);
}

}  // namespace
}  // namespace kib
