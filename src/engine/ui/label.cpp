/*
 * Shows a text through two caches that are built when first needed: the shaped block and the mesh
 * made from it. Measuring needs only the shaped block, while carets, hit tests and painting also
 * arrange it in the node's rectangle. A change of text or style drops both caches, a change of
 * shadow only the mesh.
 */
#include "engine/ui/label.hpp"

#include "engine/render/painter.hpp"
#include "engine/text/text_block.hpp"
#include "engine/text/text_mesh.hpp"

namespace kib {

Label::Label(std::string text, const TextStyle& style, Color color) : text_(std::move(text)), style_(style) {
  SetColor(color);
}

// Defined here because the unique_ptr needs the complete TextBlock to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

std::string Label::PlainText() const { return ToPlainText(ParseRichText(text_, style_)); }

void Label::SetStyle(const TextStyle& style) {
  if (style != style_) EditStyle() = style;
}

TextStyle& Label::EditStyle() {
  // Drops the caches before the caller writes. A write through a kept reference would go unnoticed
  // once they are rebuilt.
  Changed();
  return style_;
}

void Label::SetFontSize(float size) {
  if (size != style_.size) EditStyle().size = size;
}

void Label::SetShadow(const Shadow& shadow) {
  shadow_ = shadow;
  mesh_.Invalidate();
}

void Label::Changed() {
  block_.reset();
  mesh_.Invalidate();
  GetNode().InvalidateLayout();
}

TextBlock& Label::Shaped() const {
  if (!block_) block_ = std::make_unique<TextBlock>(text_, style_);
  return *block_;
}

TextBlock& Label::Arranged() const {
  // This costs little when repeated, as the block returns at once for a box it already has.
  Shaped().Arrange(GetNode().LocalRect());
  return *block_;
}

std::optional<float> Label::MeasureWidth() const { return Shaped().NaturalWidth(); }

std::optional<float> Label::MeasureHeight(float width) const { return Shaped().HeightAt(width); }

bool Label::Overflows() const { return Arranged().Overflows(); }

int Label::LineCount() const { return Arranged().LineCount(); }

int Label::CharacterCount() const { return std::ssize(Shaped().Characters()); }

Rect Label::CaretRect(int index) const { return Arranged().CaretRect(index); }

int Label::IndexAt(Vec2 point) const { return Arranged().IndexAt(point); }

std::vector<Rect> Label::SelectionRects(int from, int to) const { return Arranged().SelectionRects(from, to); }

void Label::Paint(Painter& painter) {
  if (text_.empty()) return;
  const Rect rect = GetNode().LocalRect();
  if (!mesh_.IsBuiltFor(rect, painter.GetDetail())) {
    // Text may overflow its rectangle, but not by so much that the far rows of a long list need shaping.
    constexpr float kOverflowReach = 540;
    // Checked before Arranged, which would shape the text. The mesh stays unbuilt, so the next
    // paint checks again.
    if (!painter.IsVisible(rect.Grown(kOverflowReach))) return;
    mesh_.Restart(rect, painter.GetDetail());
    BuildTextMesh(mesh_, Arranged(), shadow_, painter);
  }
  painter.Draw(mesh_, GetColor());
}

}  // namespace kib
