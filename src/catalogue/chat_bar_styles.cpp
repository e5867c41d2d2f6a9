/*
 * Fills the shared list of chat styles, replacing whatever it held, so that later lookups can
 * search it by index.
 */
#include "catalogue/props.hpp"

namespace kib {

void Props::LoadChatBarStyles() {
  // The indexes skip 5, so a row's position is not its index: Pink has index 6 but sits at
  // position 5. The default must stay first, since GetChatBarStyle falls back to position 0. Two
  // rows are named Orange, 3 and 7, so a name does not identify a style.
  ChatBarStyles = {
      {0, "Default", 0, 0, "#FFFFFF", "#717171", "#9A9A9A"},
      {1, "Boyish", 0, 1, "#59CFDC", "#FFFFFF", "#FFFFFF"},
      {2, "Girlish", 0, 1, "#DC5974", "#FFFFFF", "#FFFFFF"},
      {3, "Orange", 0, 5, "#dc9859", "#FFFFFF", "#FFFFFF"},
      {4, "Purple", 0, 5, "#8059dc", "#FFFFFF", "#FFFFFF"},
      {6, "Pink", 0, 10, "#ff577f", "#FFFFFF", "#FFFFFF"},
      {7, "Orange", 0, 10, "#ff884b", "#FFFFFF", "#FFFFFF"},
      {8, "Yellow", 0, 10, "#ffc764", "#FFFFFF", "#FFFFFF"},
      {9, "Turquoise", 0, 10, "#cdfffc", "#FFFFFF", "#FFFFFF"},
      {10, "Light Yellow", 0, 10, "#fff3e6", "#717171", "#9A9A9A"},
      {11, "Blue", 0, 10, "#1a508b", "#FFFFFF", "#FFFFFF"},
      {12, "Dark Blue", 0, 10, "#0d335d", "#FFFFFF", "#FFFFFF"},
      {13, "Light Purple", 0, 10, "#c1a1d3", "#FFFFFF", "#FFFFFF"},
      {14, "Forest Green", 0, 10, "#295939", "#FFFFFF", "#FFFFFF"},
      {15, "Light Pink", 0, 10, "#e9b0df", "#FFFFFF", "#FFFFFF"},
      {16, "Light Green", 0, 10, "#adeecf", "#FFFFFF", "#FFFFFF"},
      {17, "Light Gray", 0, 10, "#e8efeb", "#717171", "#9A9A9A"},
      {18, "Santa", kEventItem, 0, "#00E1FF/#D6D6D6", "#FFFFFF", "#FFFFFF"},
      {19, "Gedra", kEventItem, 0, "#FF7436/#E256B5", "#FFFFFF", "#FFFFFF"},
  };
}

}  // namespace kib
