#pragma once

#include "engine/ui/grid_layout.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/scroll_view.hpp"
#include "theme/element.hpp"

namespace kib::kit {

/// A node without a layout, 100 by 100 unless told otherwise. Its children place themselves.
Element Box(Elements children = {});
/// From the left, centred in height.
Element Row(Elements children = {});
/// Centred in height, its children from right to left: the first child stands rightmost.
Element RowFromRight(Elements children = {});
/// From the top, each child as wide as the column.
Element Column(Elements children = {});
Element Grid(const GridCells& cells, Elements children = {});
/// Children over each other, each as large as the whole: the pages of a window, a list and its empty notice.
Element Overlay(Elements children = {});

/// Takes the room left in a row or column.
Element Spacer();
Element Spacer(float length);
/// A thin line across a column.
Element Divider();

/// A column on a raised surface that catches the pointer.
Element Panel(Elements children = {});
/// A row on a lighter surface: an entry of a list, a setting.
Element Tile(Elements children = {});
/// A column on a sunken surface.
Element Well(Elements children = {});
/// A row on a raised surface with round ends.
Element Pill(Elements children = {});

/// A scroll bar just outside the right or the bottom edge of its parent.
Element EdgeBar(BarDirection direction);
/// A `ScrollView` around any content, with the children "Viewport" (holding "Content") and "Bar". It grows. A content
/// that does not measure itself, such as a `Box`, keeps the length that code gives it.
Element Scroller(Element content, Axis axis = Axis::Vertical);
/// A column that scrolls.
Element List(Elements rows = {});
/// A row that scrolls.
Element Strip(Elements items = {});
/// A grid that scrolls up and down.
Element GridList(const GridCells& cells, Elements items = {});

}  // namespace kib::kit
