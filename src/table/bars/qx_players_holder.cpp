/*
 * Moves and aligns an entry's caption each time the base layout has placed that entry, judging the
 * side by the entry's x.
 */
#include "table/bars/qx_players_holder.hpp"

#include "engine/ui/label.hpp"

namespace kib {
namespace {

struct CaptionSide {
  Vec2 position;
  TextAlign align;
};

constexpr CaptionSide kBelow{{0, -115}, TextAlign::Center};
constexpr CaptionSide kRight{{211, -11}, TextAlign::Left};
constexpr CaptionSide kLeft{{-211, -11}, TextAlign::Right};
// Cosine and rounding seldom give exactly 0 for the middle entry, so anything closer than 5 counts
// as central.
constexpr float kCentreBand = 5;

}  // namespace

void QXPlayersHolder::OnPlaced(Node& entry) {
  const float x = entry.LocalPosition().x;
  const CaptionSide& side = std::abs(x) < kCentreBand ? kBelow : x > 0 ? kRight : kLeft;
  Node& caption = entry.Child(1);
  caption.SetLocalPosition(side.position);
  for (const int line : {0, 1}) {
    Label& label = caption.Child(line).Get<Label>();
    TextStyle style = label.Style();
    style.align = side.align;
    style.verticalAlign = VerticalAlign::Top;
    // Arranging runs this repeatedly; an unchanged style is not set again.
    if (style != label.Style()) label.SetStyle(style);
  }
}

}  // namespace kib
