/*
 * Builds a rounded track and hands its fill and its label back through the two references, for the
 * caller to size and write later.
 */
#include "social/level_bar.hpp"

#include "theme/kit.hpp"

namespace kib {

kit::Element LevelBar(Vec2 size, Ref<Node>& fill, Ref<Label>& text) {
  return kit::Shape(Palette::Well, kFullyRound)
      .Named("LevelBar")
      .Size(size.x, size.y)
      .Children({
          kit::Shape(Palette::Selected, kFullyRound).Named("Fill").At(Anchor::Left).Into(fill),
          kit::Text().FontSize(TypeScale::Hint).Centered().OneLine().Fill(Insets::Sides(Metrics::Gap)).Into(text),
      });
}

}  // namespace kib
