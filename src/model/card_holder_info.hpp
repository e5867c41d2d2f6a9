#pragma once

namespace kib {

/// Where one hand goes in a seat layout.
struct CardHolderInfo {
  /// Whether `Slot` counts among the full-size hand positions or the compact ones.
  bool Full = false;
  int Slot = 0;
  float Scale = 1;
};

}  // namespace kib
