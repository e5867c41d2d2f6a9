/*
 * Checks encoding and decoding against fixed pairs, and that decoding yields nothing for malformed
 * text.
 */
#include "base/base64.hpp"

#include <gmock/gmock.h>

namespace kib {
namespace {

TEST(Base64, MatchesTheStandardInBothDirections) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\xfe\0", 4}, "+//+AA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
}

TEST(Base64, SkipsWhiteSpaceAndRefusesOtherFaults) {
  // Without its white space this reads Zm9vYg==; the gap even splits the padding.
  EXPECT_EQ(TryFromBase64(" Zm\t9v\r\nYg= ="), "foob");
  // Padding that is missing, misplaced or followed by more is refused.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg=A", "Zg==Zg==", "Zm9-", "Z\xffvvZm9v"}) {
    EXPECT_EQ(TryFromBase64(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace kib
