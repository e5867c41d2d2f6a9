/*
 * Reads tournament texts into records and writes them back, with field values that differ from one
 * another so that two swapped lines would show.
 */
#include <gmock/gmock.h>

#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

TEST(Tournament, HierarchyReadsAndWritesItsText) {
  const std::string text = Wire("{{{{{Finále}\n1\n2\n3\n4\n}}}\n{{{{A}\n{g1}\n5\n6\n}}}\n{cup}\n}");
  const TournamentHierarchy hierarchy(text);
  const TournamentStage& s = hierarchy.Stages.at(0);
  const TournamentStageGroup& g = hierarchy.StageGroups.at(0);
  EXPECT_THAT((std::array{s.Name, g.Name, g.UID, hierarchy.TournamentUID}), ElementsAre("Finále", "A", "g1", "cup"));
  EXPECT_THAT(
      (std::array{s.StageIndex, s.RoomCount, s.PlayerSlotsPerRoom, s.ContinuesPerRoom, g.StageIndex, g.PlayerSlots}),
      ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(hierarchy.Serialize(), text);

  // The first line holds "0" and gives no stages, while a group line that is not base64 still
  // gives one group instead of an exception.
  const TournamentHierarchy broken(Wire("{{0}\n?\n}"));
  EXPECT_TRUE(broken.Stages.empty());
  EXPECT_EQ(broken.StageGroups.size(), 1U);
}

TEST(Tournament, BarRecordReadsAndWritesItsText) {
  const std::string text = Wire("{{p1}\n8\n{1x3}\n4\n{Ann}\n{12}\n7\n621355968000000000\n{room}\n1\n50\n}");
  const TournamentPlayerBarRecord b(text);
  EXPECT_THAT((std::array{b.PlayerID, b.BlockPosition, b.DisplayName, b.DisplayAvatar, b.PlayingRoomUID}),
              ElementsAre("p1", "1x3", "Ann", "12", "room"));
  EXPECT_TRUE(b.Type == TournamentGroupRecordType::WaitingForOP && b.RoomID == 4 && b.Points == 7 && b.Watchable);
  // The eighth and the last line have no expectation of their own, so this comparison is what
  // covers them.
  EXPECT_EQ(b.Serialize(), text);

  EXPECT_EQ(TournamentPlayerBarRecord().Serialize(), Wire("{{-1}\n0\n\n0\n\n\n0\n0\n{-1}\n0\n0\n}"));
  // An unreadable text leaves this field empty, not at the "-1" of a fresh record.
  EXPECT_EQ(TournamentPlayerBarRecord("?").PlayingRoomUID, "");
}

}  // namespace
}  // namespace kib
