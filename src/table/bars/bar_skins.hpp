#pragma once

#include <span>

#include "engine/render/sprite.hpp"

namespace kib {

/// The look of one bar template.
struct BarSkin {
  const char* path;
  Color plate;
  /// Of the points, the level's ring and the motif.
  Color accent;
  Color rim;
  /// The icon that is strewn over the right end, if any.
  const char* motif = nullptr;
  float motifAlpha = 0.24f;
  /// Whether a light sweeps over it now and then.
  bool gleams = false;
};

/// The built-in bars in the shop's order, then the one for downloaded backgrounds.
std::span<const BarSkin> BarSkins();

/// A picture as large as a bar, clear but for the motif.
Sprite DrawMotif(const BarSkin& skin);

}  // namespace kib
