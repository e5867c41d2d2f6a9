/*
 * Checks text from its markup to the pixels: parsing tags into styled characters, shaping them
 * into glyphs, arranging them in a box, and drawing emoji. The early tests call parser, shaper and
 * text block directly and need no stage. The label tests go through nodes on a stage, where a
 * label's size decides how it wraps, shrinks or is cut. Several tests feed malformed or huge input
 * and check that limits hold rather than exact results.
 */
#include "base/text.hpp"

#include <algorithm>
#include <span>

#include <gmock/gmock.h>

#include "engine/render/sprite.hpp"
#include "engine/scene/stage.hpp"
#include "engine/text/inline_sprites.hpp"
#include "engine/text/text_block.hpp"
#include "engine/ui/label.hpp"
#include "platform/bitmap.hpp"

namespace kib {
namespace {

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

TEST(RichText, ObeysItsTagsAndShowsEverythingElse) {
  // Pairs a text with what it should show. Tag names match in either case, closing tags with
  // nothing open vanish, malformed tags stay as typed, and the two stray bytes turn into U+FFFD.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<B>a</b><i>b</I><COLOR=#F00>c</color><size=40>d</SIZE><align=\"center\">e</align>", "abcde"},
      {"1<sprite=63>2<SPRITE=-5>", "12"},
      {"</b></color></size>a<b><color=red>b", "ab"},
      {"a < b > c <3 <> <u>", "a < b > c <3 <> <u>"},
      {"<color=#12345><size=nan><size=><sprite=99999999999>", "<color=#12345><size=nan><size=><sprite=99999999999>"},
      {"<<b>><color=red", "<><color=red"},
      {"\xff<b>\xc3", "\uFFFD\uFFFD"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ToPlainText(ParseRichText(text, {})), shown) << text;
  // Without rich text the tag is ordinary text, so it is shown and put in upper case like the
  // rest, letters beyond ASCII included.
  EXPECT_EQ(ToPlainText(ParseRichText("<b>żółw", {.rich = false, .upperCase = true})), "<B>ŻÓŁW");
}

TEST(RichText, AnEscapedTextShowsAsItStandsAndStyledAsAround) {
  const std::string_view typed[] = {
      "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg",
      "<<>> <sprite=31><b>a<</b><i <3 <<> <<<<<<",
      "</color></size><align=right>",
  };
  for (const std::string_view text : typed) {
    // The typed text stands inside a blue tag. A closing tag in it that still worked would end the
    // blue, and a working size tag would change the default size of 30.
    const auto shown = ParseRichText("<color=#00f>" + EscapeTags(text) + "</color>", {.upperCase = true});
    EXPECT_EQ(ToPlainText(shown), ToUpper(text)) << text;
    EXPECT_TRUE(std::ranges::all_of(shown, [](const StyledCharacter& character) {
      return character.color == Color::Hex(0x0000ff) && character.size == 30 && !character.bold && !character.sprite;
    })) << text;
  }
}

TEST(RichText, ClosingATagRestoresTheOneAroundIt) {
  const auto text = ParseRichText("<color=#f00><size=50><color=#00f><size=50%>a</size></color>b</color></size>c", {});
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].color, Color::Hex(0x0000ff));
  // A percentage refers to the default size of 30, not to the 50 around it, so 50% gives 15.
  EXPECT_EQ(text[0].size, 15);
  // The size and colour tags are closed crosswise here, and each goes back to the value that was
  // open before it in its own kind.
  EXPECT_EQ(text[1].color, Color::Hex(0xff0000));
  EXPECT_EQ(text[1].size, 50);
  EXPECT_FALSE(text[2].color);
  EXPECT_EQ(text[2].size, 30);
}

TEST(RichText, HostileTextsStayBoundedInAnyBox) {
  // The text that starts with a zero byte states its length of 13, since it would otherwise end at
  // that byte.
  const std::string texts[] = {
      "",
      "\n\n",
      "<size=1e30>W<size=-999999>W",
      Repeated("<", 50000),
      Repeated("<b><size=99>", 5000) + "a",
      "a" + Repeated("\u0301", 500),
      std::string("\0\t\r\u200D\uFE0F\U0010FFFF", 13),
      "שלום <sprite=7> 👨‍👩‍👧 عالم",
  };
  for (const std::string& text : texts) {
    TextBlock block(text, {.minSize = 10, .ellipsis = true});
    EXPECT_LE(std::ssize(block.Characters()), kMaxShownCharacters);
    for (const Vec2 size : {Vec2{300, 80}, Vec2{0, 0}, Vec2{-20, -20}}) {
      block.Arrange(Rect::Between({}, size));
      for (const auto& placed : block.PlacedGlyphs()) ASSERT_LE(placed.size, kMaxTagSize);
      // The index lies far past the end, so the caret must stay within the text and lead back to a
      // valid position.
      EXPECT_LE(block.IndexAt(block.CaretRect(1 << 30).Center()), std::ssize(block.Characters()));
    }
  }
}

TEST(Shaping, FallsBackOnEmojiAndJoinsTheirSequences) {
  const auto glyphs = ShapeText(ParseRichText("aЖ🇵🇱👍🏽", {}), {});
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].font, glyphs[1].font);
  EXPECT_TRUE(glyphs[2].font->IsColored());
  // The flag's two characters and the thumb with its skin tone make one glyph each, so the last
  // glyph begins at character 4.
  EXPECT_EQ(glyphs[3].character, 4);
}

TEST(Emoji, LooksTheSameInEverySizeWhetherFreshlyDecodedOrNot) {
  const auto same = [](const Bitmap& one, const Bitmap& other) {
    return one.Width() == other.Width() && one.Height() == other.Height() &&
           std::equal(one.Data(), one.Data() + one.Width() * one.Height(), other.Data());
  };
  const std::vector<int> sides = {16, 23, 32, 64, 128};
  const Sprite grown = Sprite::Emoji("🦊");
  const Sprite beside = Sprite::Emoji("🎉");
  std::vector<Bitmap> first;
  std::vector<Bitmap> besideFirst;
  for (const int side : sides) {
    first.push_back(grown.Rasterize(side, side));
    besideFirst.push_back(beside.Rasterize(side, side));
  }
  // If both looked alike, the comparisons below could not tell one emoji's picture from the
  // other's.
  EXPECT_FALSE(same(first.back(), besideFirst.back()));
  // Enough other emoji that both must be decoded again.
  for (const std::string_view other : {"🔎", "⚡", "🛍️", "🪙", "🎁", "🍀", "🎲", "🏆", "🔥"}) {
    Sprite::Emoji(other).Rasterize(40, 40);
  }
  // Now largest first: each size must come from the font's own picture, whatever was drawn before it.
  for (std::size_t i = sides.size(); i-- > 0;) {
    EXPECT_TRUE(same(beside.Rasterize(sides[i], sides[i]), besideFirst[i])) << sides[i];
    EXPECT_TRUE(same(grown.Rasterize(sides[i], sides[i]), first[i])) << sides[i];
  }
  // Two empty bitmaps would also be equal, so this asks for more than 1000 opaque pixels.
  EXPECT_GT(
      std::ranges::count_if(std::span(first.back().Data(), 128 * 128), [](Pixel pixel) { return pixel.a == 255; }),
      1000);
}

class LabelTest : public testing::Test {
 protected:
  Label& Make(std::string text, Vec2 size, const TextStyle& style = {}) {
    Node& node = Stage::Root().AddChild();
    node.SetSize(size);
    return node.Add<Label>(std::move(text), style);
  }

  Stage stage_;
};

TEST_F(LabelTest, FitsTheSizeItMeasuresAndWrapsBelowIt) {
  Label& label = Make("one two three", {});
  const float width = *label.MeasureWidth();
  const float line = *label.MeasureHeight(width);
  label.GetNode().SetSize({width, line});
  EXPECT_EQ(label.LineCount(), 1);
  EXPECT_FALSE(label.Overflows());

  label.GetNode().SetSize({width - 1, line});
  // One unit less than the measured width forces a second line, and the box is still one line
  // high, so the text overflows.
  EXPECT_EQ(label.MeasureHeight(width - 1), 2 * line);
  EXPECT_TRUE(label.Overflows());
  // Index 8 is the first letter of "three", which now begins a line just as index 0 does.
  EXPECT_EQ(label.CaretRect(8).x, label.CaretRect(0).x);

  label.SetText("one");
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ShrinksOrCutsWhatDoesNotFit) {
  const std::string text = "A rather long name";
  EXPECT_TRUE(Make(text, {150, 40}, {.wrap = false}).Overflows());
  // A smallest size of 28 does not shrink the text far enough, while 12 does.
  EXPECT_TRUE(Make(text, {150, 40}, {.wrap = false, .minSize = 28}).Overflows());
  EXPECT_FALSE(Make(text, {150, 40}, {.wrap = false, .minSize = 12}).Overflows());
  EXPECT_FALSE(Make(text, {150, 40}, {.wrap = false, .ellipsis = true}).Overflows());
  EXPECT_EQ(Make(text, {150, 40}, {.ellipsis = true}).LineCount(), 1);
  // There is height for more lines, but a single word is shrunk rather than broken.
  EXPECT_EQ(Make("Tournament", {120, 200}, {.minSize = 12}).LineCount(), 1);
}

TEST_F(LabelTest, InlineSpritesTakeRoomOnlyWhenTheyExist) {
  SetInlineSprites([](int index) { return index == 1 ? Sprite::Disc() : Sprite(); });
  EXPECT_GT(Make("<sprite=1>", {}).MeasureWidth(), 30);
  EXPECT_EQ(Make("<sprite=2>", {}).MeasureWidth(), 0);
  // The sprite source is shared beyond this label, so it is cleared for the tests that follow.
  SetInlineSprites({});
}

TEST_F(LabelTest, EveryCaretPositionLeadsBackToItsIndex) {
  const Label& label = Make("office żółw wraps here\n\n🦊 end\n", {170, 400}, {.align = TextAlign::Center});
  // The last index is included, as the caret can also stand behind the final character.
  for (int index = 0; index <= label.CharacterCount(); ++index) {
    EXPECT_EQ(label.IndexAt(label.CaretRect(index).Center()), index);
  }
  EXPECT_EQ(label.IndexAt({-999, 999}), 0);
  // The ends are given in reverse, and the stretch between them covers two lines with a rectangle
  // for each.
  EXPECT_EQ(label.SelectionRects(15, 2).size(), 2u);
}

}  // namespace
}  // namespace kib
