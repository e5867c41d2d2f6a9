/*
 * Lays out and draws arbitrary text in an arbitrary style and box, and ends the process at the
 * first property that does not hold. The entry point takes the settings from the input, arranges
 * the block, and then checks its characters, its caret and its drawing in turn. Drawing goes into
 * an atlas and a draw list in memory, so no window is needed.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include "base/text.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/shadow.hpp"
#include "engine/text/inline_sprites.hpp"
#include "engine/text/text_block.hpp"
#include "engine/text/text_mesh.hpp"
#include "tests/fuzz/fuzzer.hpp"

namespace kib {
namespace {

// Small, so that the time goes into many texts rather than into the pixels of a few.
constexpr Vec2 kView{480, 270};
constexpr float kPixelsPerUnit = 0.25f;

// One byte holds all eight switches. For example, 5 sets bits 0 and 2, which gives regular weight
// and wrapping. Bit 7 turns `rich` off, so any byte below 128 leaves it on.
TextStyle TakeStyle(FuzzedDataProvider& input) {
  const int bits = input.ConsumeIntegral<std::uint8_t>();
  const auto has = [bits](int bit) { return (bits >> bit & 1) != 0; };
  return {.weight = has(0) ? FontWeight::Regular : FontWeight::Bold,
          .align = has(1) ? TextAlign::Center : TextAlign::Left,
          .wrap = has(2),
          .minSize = has(3) ? 12.0f : 0,
          .ellipsis = has(4),
          .rich = !has(7),
          .upperCase = has(5),
          .letterSpacing = has(6) ? 0.1f : 0};
}

void CheckCharacters(const TextBlock& block) {
  for (const StyledCharacter& character : block.Characters()) {
    Require(character.size >= kMinTagSize && character.size <= kMaxTagSize, "every size is within the limits");
  }
  const std::string plain = ToPlainText(block.Characters());
  Require(plain == ToValidUtf8(plain), "the plain text is UTF-8");
}

void CheckCaret(const TextBlock& block, const Rect& box) {
  // The index may equal the count, which is the place after the last character; an empty text has
  // only index 0.
  const int count = std::ssize(block.Characters());
  for (const Vec2 point : {box.Min(), box.Center(), box.Max()}) {
    const int index = block.IndexAt(point);
    Require(index >= 0 && index <= count, "the caret stays within the text");
    // The results are not looked at: these calls only have to survive every index.
    block.CaretRect(index);
    block.SelectionRects(index, count);
  }
}

void CheckDrawing(const TextBlock& block, float scale) {
  Atlas atlas;
  DrawList list;
  Mesh mesh;
  atlas.BeginFrame(kView.y);
  Painter painter(list, atlas, kView, kPixelsPerUnit);
  painter.Begin({{scale, 0}, {0, scale}}, 1, std::nullopt);
  BuildTextMesh(mesh, block, {.color = {0, 0, 0, 1}, .offset = {0, -2}}, painter);
  painter.Draw(mesh, {});
  atlas.EndFrame(list);

  for (const auto& [page, x, y, bitmap] : list.uploads) {
    // `at` throws for a page without a size, so such an upload ends the run too.
    const Vec2 size = list.pageSizes.at(page);
    Require(x + bitmap.Width() <= size.x && y + bitmap.Height() <= size.y, "every glyph lies within its page");
  }
  for (const Quad& quad : std::span(list.quads).first(list.QuadCount())) {
    // The length is finite only when both coordinates are, so one check covers the two.
    for (const Vertex& corner : quad) Require(std::isfinite(corner.position.Length()), "every corner has a place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Only index 1 has a sprite, so texts can ask both for one that exists and for one that is
  // empty.
  SetInlineSprites([](int index) { return index == 1 ? Sprite::Disc() : Sprite(); });
  return 0;
}

// The input is the text, then a byte each for the scale, the box's height and width, and the style.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // `FuzzedDataProvider` takes numbers from the end of the data, so the style is the last byte.
  // Once the data runs out it gives zeros.
  const TextStyle style = TakeStyle(input);
  const auto takeLength = [&input] { return 4.0f * input.ConsumeIntegral<std::uint8_t>(); };
  // Braces evaluate from left to right, so the width is taken before the height. Each is a
  // multiple of 4 from 0 to 1020.
  const Rect box = Rect::Around({}, {takeLength(), takeLength()});
  const float scale = input.ConsumeBool() ? 1 : 0.8f;

  // This must come after all other values are taken, as it uses up the rest of the input.
  TextBlock block(input.ConsumeRemainingBytesAsString(), style);
  block.Arrange(box);
  Require(std::isfinite(block.NaturalWidth() + block.HeightAt(box.width)), "the text has a size");
  CheckCharacters(block);
  CheckCaret(block, box);
  CheckDrawing(block, scale);
  return 0;
}

}  // namespace kib
