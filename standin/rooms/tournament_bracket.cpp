/*
 * Turns the tournament's state into what a client shows. HierarchyText describes the frame of
 * stages and groups, and SendState sends one bar for each place in it, built by Bar. Both walk
 * stages_ in the same order, so the indices in a bar match those in the frame. Apart from marking
 * the polling entrant as present, nothing here changes the tournament.
 */
#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "model/value_packs.hpp"
#include "standin/host/message.hpp"
#include "standin/host/world.hpp"
#include "standin/rooms/tournament.hpp"

namespace kib::standin {

void Tournament::Open(const Player& player) const { player.Send(Message("TournamentOpen", uid_, HierarchyText())); }

void Tournament::SendState(const Player& player) {
  EntrantOf(player).present = true;
  std::vector<std::string> bars;
  for (int stage = 0; stage < std::ssize(stages_); ++stage) {
    // The position runs on through all groups of a stage. With two places in a group, position 3
    // of stage 1 gives RoomID 1 and BlockPosition 1x3.
    for (int position = 0; const Group& group : stages_[stage]) {
      for (int place = 0; place < group.places; ++place) {
        TournamentPlayerBarRecord bar = Bar(stage, group, place);
        bar.RoomID = position / group.places;
        bar.BlockPosition = fmt::format("{}x{}", stage, position++);
        bars.push_back(bar.Serialize());
      }
    }
  }
  player.Send(Message("TournamentSerializedDataReceived", Extensions::ToBase64(bars), stage_, IsFinished(),
                      player.room != nullptr));
}

std::string Tournament::HierarchyText() const {
  TournamentHierarchy hierarchy;
  hierarchy.TournamentUID = uid_;
  for (int index = 0; index < std::ssize(stages_); ++index) {
    TournamentStage& stage = hierarchy.Stages.emplace_back();
    stage.StageIndex = index;
    stage.Name = fmt::format("Stage {}", index + 1);
    stage.RoomCount = std::ssize(stages_[index]);
    // The first group speaks for the whole stage, so a stage needs at least one group.
    stage.PlayerSlotsPerRoom = stages_[index][0].places;
    stage.ContinuesPerRoom = 1;
    for (int number = 1; number <= stage.RoomCount; ++number) {
      TournamentStageGroup& group = hierarchy.StageGroups.emplace_back();
      group.Name = fmt::format("Group {}", number);
      group.UID = fmt::format("{}-{}-{}", uid_, index, number);
      group.StageIndex = index;
      group.PlayerSlots = stage.PlayerSlotsPerRoom;
    }
  }
  return hierarchy.Serialize();
}

TournamentPlayerBarRecord Tournament::Bar(int stage, const Group& group, int place) const {
  using enum TournamentGroupRecordType;
  TournamentPlayerBarRecord bar;
  if (group.entrants.empty()) return bar;

  // Once a group has entrants it needs one for each place, as at() throws on a gap.
  const Entrant* entrant = group.entrants.at(place);
  const Player& player = *entrant->player;
  bar.PlayerID = player.Id();
  bar.DisplayName = player.Name();
  bar.DisplayAvatar = player.Text("CustomAvatar", std::to_string(player.Account().Avatar));
  bar.Points = player.Account().XP();
  bar.BetValue = entrant->bet;
  bar.StartedPlayingTime = group.startTicks;
  // The result is looked at first, so a loser who withdrew shows as Disconnected only until the
  // group is decided.
  if (group.winner) {
    const bool isFinal = stage + 1 == std::ssize(stages_);
    bar.Type = group.winner != entrant ? Lost : isFinal ? Winner : Won;
  } else if (entrant->withdrawn) {
    bar.Type = Disconnected;
  } else if (group.table) {
    bar.Type = Playing;
    bar.PlayingRoomUID = group.table->uid;
    bar.Watchable = group.table->IsOn("CanWatch");
  } else {
    bar.Type = stage == 0 ? Created : WaitingForOP;
  }
  return bar;
}

}  // namespace kib::standin
