/*
 * Checks splitting, case, UTF-8 and UTF-16 handling, number parsing and formatting, and percent
 * encoding, mostly at the edges: empty pieces, invalid bytes, lone surrogates and values just out
 * of range.
 */
#include "base/text.hpp"

#include <gmock/gmock.h>

namespace kib {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsJoinsAndReplacesWithEmptyPieces) {
  EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_THAT(SplitNonEmpty(",a,,b", ','), ElementsAre("a", "b"));
  EXPECT_EQ(Join(Split("::a::b", "::"), "-"), "-a-b");
  // The inserted text holds the pattern itself, so what was put in must not be searched again.
  EXPECT_EQ(Replace("%1 and %1", "%1", "<%1>"), "<%1> and <%1>");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, WorksOnCharactersAndBearsInvalidBytes) {
  EXPECT_EQ(ToUpper("žluťý ёж ß \xff\xc3"), "ŽLUŤÝ ЁЖ ß \xff\xc3");
  EXPECT_EQ(ToLower("ÄΩ\x80Z"), "äω\x80z");
  EXPECT_EQ(Trim("\u00a0\t a b\u3000\r\n"), "a b");
  // Three whole characters, then each byte of the cut-off fourth counts as one: 3 + 2 = 5.
  EXPECT_EQ(Length("aé🎉\xf0\x9f"), 5);
  EXPECT_EQ(Substring("aé🎉z", 1, 2), "é🎉");
  EXPECT_EQ(Substring("ab", 5), "");
  EXPECT_EQ(ToValidUtf8("é\xffz"), "é\uFFFDz");
}

TEST(Text, ConvertsSurrogatePairsAndReplacesLoneOnes) {
  EXPECT_EQ(ToUtf16("a🎉"), (std::u16string{'a', 0xD83C, 0xDF89}));
  // The first two units form a pair; the second DF89 and the final D83C have no partner, so each
  // becomes U+FFFD.
  EXPECT_EQ(FromUtf16(std::u16string{0xD83C, 0xDF89, 0xDF89, 'a', 0xD83C}), "🎉\uFFFDa\uFFFD");
}

TEST(Text, ParsesOnlyWholeValidNumbers) {
  EXPECT_EQ(ParseInt(" +42\r"), 42);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseLong("2147483648"), 2147483648);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15);
  for (const char* text : {"", " ", "+", "+-1", "12a", "1 2", "1.0", "0x10", "2147483648"}) {
    EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
  }
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
  EXPECT_THAT([] { ParseInt("many"); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("many")));
}

TEST(Text, FormatsNumbers) {
  EXPECT_EQ(FormatFloat(30.0f), "30");
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
  EXPECT_EQ(FormatGrouped(-123456), "-123,456");
  EXPECT_EQ(FormatGrouped(1000000), "1,000,000");
}

TEST(Text, EscapesForWebAddresses) {
  EXPECT_EQ(PercentEncode("a/é +&=~"), "a%2F%C3%A9%20%2B%26%3D~");
  EXPECT_EQ(PercentEncode("Cards/a b.png", Slashes::Keep), "Cards/a%20b.png");
  // The percent sign after %4 is no hex digit, so %4 stays and decoding resumes at %41, which is
  // A.
  EXPECT_EQ(PercentDecode("%c3%A9%zz%4%41"), "é%zz%4A");
  EXPECT_EQ(PercentDecode("5%4"), "5%4");
}

}  // namespace
}  // namespace kib
