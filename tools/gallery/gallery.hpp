#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/harness/harness.hpp"

namespace kib {

/// Puts a screen or window on the stage, filled with sample data.
using GallerySetUp = std::function<void(Harness& game)>;

/// One picture: `const GalleryEntry kOptions("menu-options", [](Harness& game) { … });`
/// It is taken a second after the set-up, when windows have opened, unless another delay is given.
struct GalleryEntry {
  GalleryEntry(const std::string& name, GallerySetUp setUp, double delay = 1);

  static const std::map<std::string, GalleryEntry>& All();

  /// Runs the set-up and gives what is wrong with the result: errors, missing texts, text that overflows its box.
  std::vector<std::string> Show(Harness& game) const;

  GallerySetUp setUp;
  double delay;
};

}  // namespace kib
