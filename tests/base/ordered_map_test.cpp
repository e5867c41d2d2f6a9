/*
 * Checks the order of a map and the errors for duplicate and absent keys.
 */
#include "base/ordered_map.hpp"

#include <gmock/gmock.h>

namespace kib {
namespace {

using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndNamesTheKeyAtFault) {
  PropertyMap map{{"z", "1"}, {"a", "2"}, {"m", "3"}};
  map.Set("z", "4");
  map.Remove("a");
  map.Add("a", "5");
  // Setting z anew keeps its place; a, removed and added again, goes last.
  EXPECT_THAT(map, testing::ElementsAre(Pair("z", "4"), Pair("m", "3"), Pair("a", "5")));
  EXPECT_THROW(map.Add("m", "6"), std::invalid_argument);
  EXPECT_THAT([&] { map.At("Flip"); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("Flip")));
}

}  // namespace
}  // namespace kib
