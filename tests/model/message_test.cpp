/*
 * Checks the two ways in which values are packed for sending: messages made of lines, and lists or
 * dictionaries joined by commas. In both, the parts are encoded as Base64 first and the joined
 * result once more, so line feeds and commas inside a value cannot be taken for separators.
 */
#include <gmock/gmock.h>

#include "model/rjm_message.hpp"
#include "model/value_packs.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Message, TravelsAsTwoLayersOfBase64AndGainsAnEmptyLine) {
  // Hi becomes SGk=, a line feed is added, and encoding that again gives U0drPQo=. The added line
  // feed is also why reading returns an extra empty line.
  EXPECT_EQ(RJMMessage::Create("Hi").Serialize(), "U0drPQo=");
  EXPECT_EQ(RJMMessage::Create("ScreenChanged", {"Menu"}).Serialize(), "VTJOeVpXVnVRMmhoYm1kbFpBPT0KVFdWdWRRPT0K");
  EXPECT_EQ(RJMMessage::Create("X", {true, false, -15, "é\n🎉"}).Serialize(),
            Wire("{{X}\n{1}\n{0}\n{-15}\n{é\n🎉}\n}"));
  EXPECT_EQ(RJMMessage().Serialize(), "");
  EXPECT_THAT(RJMMessage("U0drPQo=").lines, ElementsAre("Hi", ""));
}

TEST(Message, ReadsAnyPayloadWithoutFailing) {
  EXPECT_THAT(RJMMessage("").lines, ElementsAre(""));
  EXPECT_THAT(RJMMessage("not base64!").lines, ElementsAre(""));
  // Both kinds of line end are accepted, a line that is not Base64 reads as empty, and a byte that
  // is not valid UTF-8 becomes the replacement character.
  EXPECT_THAT(RJMMessage(Wire("{{a}\r\n?\n{b\xff}\n}")).lines, ElementsAre("a", "", "b\uFFFD", ""));
}

TEST(Message, ConsumesALineWithEveryRead) {
  auto message = RJMMessage::Create("12", {" 7", "abc", "10", "true", ""});
  // The unreadable abc counts as 0 and is still used up, so the next read gets 10, which is true
  // as a flag, while the word true is not.
  for (const int number : {12, 7, 0}) EXPECT_EQ(message.GetAnotherInt(), number);
  EXPECT_TRUE(message.GetAnotherBool());
  EXPECT_FALSE(message.GetAnotherBool());
  // A clone starts again at the first line, and reading from it does not move the original.
  EXPECT_EQ(message.Clone().GetAnotherString(), "12");
  EXPECT_EQ(message.TryGetAnotherString(), "");
  EXPECT_EQ(message.TryGetAnotherString(), std::nullopt);
  EXPECT_EQ(message.GetAnotherInt(), 0);
  // Six lines were given; reads past the end return defaults and leave the index at 6.
  EXPECT_EQ(message.actualindex, 6);
}

TEST(ValuePacks, CarryLists) {
  using List = std::vector<std::string>;
  // An empty list is packed as MA==, so it stays distinct from a list with one empty string, which
  // packs to nothing. A real 0 is encoded twice and cannot be confused with the empty list.
  const std::pair<List, std::string> cases[] = {
      {{}, "MA=="}, {{"a", "b"}, "WVE9PSxZZz09"}, {{""}, ""}, {{"0"}, Wire("{{0}}")}, {{"a,b", ""}, Wire("{{a,b},}")}};
  List read{"stale"};
  for (const auto& [list, pack] : cases) {
    EXPECT_EQ(Extensions::ToBase64(list), pack);
    Extensions::FromBase64(read, pack);
    EXPECT_EQ(read, list);
  }
  Extensions::FromBase64(read, "0");
  EXPECT_THAT(read, ElementsAre(""));
}

TEST(ValuePacks, CarryDictionariesInOrder) {
  PropertyMap map{{"z", "1"}, {"a", ""}};
  EXPECT_EQ(Extensions::ToBase64(map), Wire("{{z},{1},{a},}"));
  // A key without a value at the end is dropped, and the old entries are replaced.
  Extensions::FromBase64(map, Wire("{{k},{v},{odd}}"));
  EXPECT_THAT(map, ElementsAre(Pair("k", "v")));
  EXPECT_THROW(Extensions::FromBase64(map, Wire("{{a},{1},{a},{2},{b},{3}}")), std::invalid_argument);
  // The repeated key stops the reading, but the pair read before it remains in the map.
  EXPECT_THAT(map, ElementsAre(Pair("a", "1")));
  Extensions::FromBase64(map, "MA==");
  EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace kib
