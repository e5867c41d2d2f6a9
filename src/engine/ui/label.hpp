#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/shadow.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/text/text_style.hpp"

namespace kib {

class TextBlock;

/// Rich text set in its node's rectangle, in the graphic's colour.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}, Color color = {});
  ~Label() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  /// The text as shown, without tags and inline sprites.
  std::string PlainText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  /// For changing a part of the style: `label.EditStyle().wrap = false`. Do not keep the reference.
  TextStyle& EditStyle();
  void SetFontSize(float size);
  /// Only its colour and offset are used.
  void SetShadow(const Shadow& shadow);

  /// The width without wrapping, and the height when wrapped at `width`; both at the full font size.
  std::optional<float> MeasureWidth() const override;
  std::optional<float> MeasureHeight(float width) const override;
  /// Whether the text, after shrinking and cutting, reaches out of the node's rectangle.
  bool Overflows() const;
  int LineCount() const;

  /// Indices count the code points of the text as shown, from 0 to `CharacterCount()`. Positions are in the node's
  /// own space. A caret is as high as its line and has no width.
  int CharacterCount() const;
  Rect CaretRect(int index) const;
  int IndexAt(Vec2 point) const;
  /// One rectangle for each line that the characters from `from` up to `to` are on.
  std::vector<Rect> SelectionRects(int from, int to) const;

  void Paint(Painter& painter) override;

 private:
  void Changed();
  TextBlock& Shaped() const;
  TextBlock& Arranged() const;

  std::string text_;
  TextStyle style_;
  Shadow shadow_;
  mutable std::unique_ptr<TextBlock> block_;
  Mesh mesh_;
};

}  // namespace kib
