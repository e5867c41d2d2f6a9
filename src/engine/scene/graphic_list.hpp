#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/graphic.hpp"
#include "engine/scene/layering.hpp"

namespace kib {

struct PlacedGraphic : Layering {
  Graphic* graphic;
  /// Its place among the graphics in the order of the tree, before they are sorted by their orders.
  std::size_t sequence = 0;

  bool IsHitAt(Vec2 canvasPoint) const;
};

/// What one reader of the list, the painter or the pointer, cannot see through.
class Occlusion {
 public:
  /// `Keep` asks for everything below to be listed, whatever lies above.
  enum class Verdict { Nothing, Some, All, Keep };

  /// Starts anew at the front of a node's children.
  virtual void Restart() = 0;
  /// Told of the graphics on the children's own nodes from the front, how much of what lies below they now hide.
  /// It is a guess: nothing is left out unless `Lowest` finds it hidden in the finished list.
  virtual Verdict Hides(const PlacedGraphic& placed) = 0;
  /// In a finished list, the place of the graphic that hides everything below it from this reader, if any.
  virtual std::optional<std::size_t> Lowest(const std::vector<PlacedGraphic>& graphics) = 0;

 protected:
  ~Occlusion() = default;
};

/// What the pointer cannot reach through: nothing below the frontmost graphic that it hits at a point.
class Hits final : public Occlusion {
 public:
  explicit Hits(Vec2 canvasPoint) : point_(canvasPoint) {}

  void Restart() override {}
  Verdict Hides(const PlacedGraphic& placed) override {
    return placed.IsHitAt(point_) ? Verdict::All : Verdict::Nothing;
  }
  /// The graphic that the pointer hits.
  std::optional<std::size_t> Lowest(const std::vector<PlacedGraphic>& graphics) override;

 private:
  Vec2 point_;
};

/// The running graphics of a tree from back to front, transparent ones included.
class GraphicList {
 public:
  /// The result holds until the next call, or until something is destroyed. With an occlusion the list may lack
  /// graphics that lie wholly below its lowest, and the children that hold them are not walked.
  const std::vector<PlacedGraphic>& Collect(const Node& root, Occlusion* occlusion = nullptr);

 private:
  /// What the node's graphics and children take from it and from above.
  static Layering Inherit(const Node& node, const Layering& inherited);
  void Visit(const Node& node, const Layering& inherited, Occlusion* occlusion);
  /// How many of the node's first children the guess finds hidden by those after them, and the order they lie in.
  std::size_t HiddenChildren(const Node& node, const Layering& layering, Occlusion& occlusion, int& order) const;
  void Pass(int order);
  void Sort();

  std::vector<PlacedGraphic> graphics_;
  // Whether children were passed by, the highest order that their graphics could have, and the place in the order of
  // the tree before which they would have stood.
  bool passed_ = false;
  int passedOrder_ = 0;
  std::size_t passedBefore_ = 0;
};

}  // namespace kib
