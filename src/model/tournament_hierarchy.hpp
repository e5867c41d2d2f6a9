#pragma once

#include <string>
#include <string_view>
#include <vector>

// The readers here never fail: what is missing or broken reads as empty or 0.
namespace kib {

/// One column of a tournament's bracket.
class TournamentStage {
 public:
  TournamentStage() = default;
  explicit TournamentStage(std::string_view text);
  std::string Serialize() const;

  /// From 0, left to right.
  int StageIndex = 0;
  std::string Name;
  int RoomCount = 0;
  int PlayerSlotsPerRoom = 0;
  /// How many players of each room go on to the next stage.
  int ContinuesPerRoom = 0;
};

/// One box of places in a stage.
class TournamentStageGroup {
 public:
  TournamentStageGroup() = default;
  explicit TournamentStageGroup(std::string_view text);
  std::string Serialize() const;

  std::string Name;
  std::string UID;
  int StageIndex = 0;
  int PlayerSlots = 0;
};

/// The layout of a tournament's bracket.
class TournamentHierarchy {
 public:
  TournamentHierarchy() = default;
  explicit TournamentHierarchy(std::string_view text);
  std::string Serialize() const;

  std::vector<TournamentStage> Stages;
  /// The groups of all stages, in the order in which they are shown.
  std::vector<TournamentStageGroup> StageGroups;
  std::string TournamentUID;
};

}  // namespace kib
