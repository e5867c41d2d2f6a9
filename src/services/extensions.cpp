/*
 * Implements the node, text and geometry helpers that finish within the call. The lookups return
 * null when nothing fits, and SetText builds on that to skip nodes without a label. The geometry
 * helpers work in canvas units, except WorldRect, which converts to world units.
 */
#include "services/extensions.hpp"

#include <deque>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace kib::Extensions {
namespace {

// A mirrored node has a negative scale and so a negative size: -30 by 20 becomes 30 by 20 around
// the same centre.
Rect WithPositiveSize(const Rect& rect) {
  return Rect::Around(rect.Center(), {std::abs(rect.width), std::abs(rect.height)});
}

}  // namespace

Picture* GetUIImage(const Node& node) { return node.TryGet<Picture>(); }

Label* GetUIText(const Node& node) { return node.TryGet<Label>(); }

Button* GetUIButton(const Node& node) { return node.TryGet<Button>(); }

void SetText(const Node& node, std::string text) {
  if (Label* label = GetUIText(node)) label->SetText(std::move(text));
}

Node* FindDeepChild(Node& parent, std::string_view name) {
  // Children join the back of the queue, so of two nodes with the same name the one nearer to
  // `parent` is found.
  for (std::deque<Node*> waiting{&parent}; !waiting.empty(); waiting.pop_front()) {
    Node* node = waiting.front();
    if (node->Name() == name) return node;
    for (Node* child : node->Children()) waiting.push_back(child);
  }
  return nullptr;
}

std::string CutEnd(std::string_view input, int length) {
  // The clamp makes a cut longer than the text give an empty result: 3 characters less 5 counts as
  // 0.
  return Substring(input, 0, std::max(0, Length(input) - length));
}

std::string ToStringEx(std::span<const std::string> texts, std::string_view separator) {
  return Join(texts, separator);
}

Color ToColor(std::string_view hex) { return Color::Parse(hex).value_or(Color()); }

Rect WorldRect(const Node& node) {
  return Rect::Around(node.WorldPosition(), node.Size() * node.CanvasScale() / kCanvasUnitsPerWorldUnit);
}

bool Overlaps(const Node& a, const Node& b, bool allowInverse) {
  // In canvas units, since the division into world units could round touching edges over each other.
  const auto rectOf = [allowInverse](const Node& node) {
    const Rect rect = Rect::Around(node.CanvasPosition(), node.Size() * node.CanvasScale());
    return allowInverse ? WithPositiveSize(rect) : rect;
  };
  return rectOf(a).Overlaps(rectOf(b));
}

// A result of 0 does not prove that the node is out of sight: one that is larger than the screen
// can cover it with all corners outside.
int CountCornersVisibleFrom(const Node& node) {
  const Rect screen = Rect::Around({}, Stage::CanvasSize());
  // The node's transform is applied to each corner, so a turned node is judged by its real corners
  // and not by an upright box as in Overlaps.
  const Transform toCanvas = node.ToCanvas();
  const Vec2 min = node.LocalRect().Min();
  const Vec2 max = node.LocalRect().Max();
  int visible = 0;
  for (const Vec2 corner : {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}) {
    visible += screen.Contains(toCanvas.Apply(corner));
  }
  return visible;
}

void TurnIntoHorizontalGradient(Picture& picture, Color left, Color right) {
  // The alpha of both arguments is replaced by 1.
  picture.SetGradient(Gradient::Of({left.WithAlpha(1), right.WithAlpha(1)}), GradientShape::Horizontal);
  picture.SetColor({});
}

}  // namespace kib::Extensions
