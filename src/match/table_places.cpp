#include "match/table_places.hpp"

#include <span>

#include "match/game_scene.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "theme/containers.hpp"

namespace kib {
namespace {

/// A rectangle whose centre lies `offset` away from a point of the screen's edge.
struct Place {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size = QXPlayerBar::kSize;
};

using Anchor::Bottom, Anchor::Left, Anchor::Right, Anchor::Top;

// The other players' hands lie mostly beyond the edge.
constexpr Place kFullHands[]{
    {Bottom, {0, 105}, {960, 372}},
    {Left, {-58, 160}, {372, 560}},
    {Top, {0, 50}, {660, 372}},
    {Right, {58, 160}, {372, 560}},
};

constexpr Place kReducedHands[]{
    {Bottom, {-240, 120}, {660, 260}}, {Left, {-34, 20}, {260, 280}},  {Left, {-34, 355}, {260, 280}},
    {Top, {-190, 30}, {320, 260}},     {Top, {190, 30}, {320, 260}},   {Right, {34, 355}, {260, 280}},
    {Right, {34, 20}, {260, 280}},     {Bottom, {265, 0}, {270, 260}},
};

constexpr Place kBlockers[]{
    kFullHands[0],    kFullHands[1],
    kFullHands[2],    kFullHands[3],
    kReducedHands[1], {Top, {0, 30}, {700, 260}},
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
    boxes.push_back(
        kit::Box().Size(place.size.x, place.size.y).At(place.anchor, place.offset).Pivot(Anchor::Center).Into(nodes));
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
