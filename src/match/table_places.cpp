#include "match/table_places.hpp"

#include <span>

#include "match/game_scene.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "theme/containers.hpp"

namespace kib {
namespace {

/// A rectangle whose centre lies `offset` away from a point of the screen's edge. `size` is what it covers on the
/// screen; a hand laid in a place drawn smaller keeps its room, in the place's own units, for its cards.
struct Place {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size = QXPlayerBar::kSize;
  float scale = 1;
};

using Anchor::Bottom, Anchor::Left, Anchor::Right, Anchor::Top;

/// The other players' cards are drawn smaller than the own ones, which are played from.
constexpr float kOthers = 0.6f;

// The other players' hands lie partly beyond the edge, but always show the larger part of a card.
constexpr Place kFullHands[]{
    {Bottom, {0, 105}, {960, 372}},
    {Left, {24, 150}, {230, 480}, kOthers},
    {Top, {0, -24}, {620, 230}, kOthers},
    {Right, {-24, 150}, {230, 480}, kOthers},
};

constexpr Place kReducedHands[]{
    {Bottom, {-240, 120}, {660, 260}},       {Left, {18, 20}, {160, 280}, kOthers},
    {Left, {18, 340}, {160, 280}, kOthers},  {Top, {-200, -18}, {340, 160}, kOthers},
    {Top, {200, -18}, {340, 160}, kOthers},  {Right, {-18, 340}, {160, 280}, kOthers},
    {Right, {-18, 20}, {160, 280}, kOthers}, {Bottom, {265, 18}, {300, 160}, kOthers},
};

constexpr Place kBlockers[]{
    kFullHands[0],    kFullHands[1],
    kFullHands[2],    kFullHands[3],
    kReducedHands[1], {Top, {0, -18}, {740, 160}},
    kReducedHands[6], {Bottom, {-85, 120}, {970, 260}},
    kReducedHands[2], kReducedHands[5],
};

constexpr Place kBars[]{
    {Bottom, {-736, 84}}, {Left, {224, -214}},  {Left, {378, 314}},    {Top, {-580, -76}},
    {Top, {580, -76}},    {Right, {-378, 314}}, {Right, {-224, -214}}, {Bottom, {580, 68}},
};

kit::Element Places(std::string name, std::span<const Place> places, std::vector<Ref<Node>>& nodes) {
  kit::Elements boxes;
  for (const Place& place : places) {
    const Vec2 size = place.size / place.scale;
    boxes.push_back(kit::Box()
                        .Size(size.x, size.y)
                        .Scaled(place.scale)
                        .At(place.anchor, place.offset)
                        .Pivot(Anchor::Center)
                        .Into(nodes));
  }
  return kit::Box(std::move(boxes)).Named(std::move(name)).Fill();
}

}  // namespace

kit::Element HandPlaces(GameScene& scene) {
  return kit::Box({
                      Places("Blockers", kBlockers, scene.Blockers),
                      Places("Reduced", kReducedHands, scene.HolderPositions),
                      Places("Full", kFullHands, scene.FullHolderPositions),
                  })
      .Fill();
}

kit::Element BarPlaces(GameScene& scene) { return Places("BarPositions", kBars, scene.BarPositions); }

}  // namespace kib
