#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kib {

/// The state of a place in the bracket. The values travel in messages.
enum class TournamentGroupRecordType {
  TBA,
  Disconnected,
  Waiting,
  Playing,
  Won,
  Lost,
  Created,
  Loading,
  WaitingForOP,
  Winner,
};

/// One place in a tournament's bracket and the player in it.
class TournamentPlayerBarRecord {
 public:
  TournamentPlayerBarRecord() = default;
  /// Never fails: what is missing or broken reads as empty or 0.
  explicit TournamentPlayerBarRecord(std::string_view text);
  std::string Serialize() const;

  int RoomID = 0;
  /// The player's experience.
  int Points = 0;
  /// "-1" for nobody, which is also how an empty id is written.
  std::string PlayerID;
  std::string DisplayName;
  /// The number of a built-in avatar, or the address of a picture.
  std::string DisplayAvatar;
  TournamentGroupRecordType Type = TournamentGroupRecordType::TBA;
  /// Stage and place, as in "1x3".
  std::string BlockPosition;
  /// In ticks of the server's clock.
  std::int64_t StartedPlayingTime = 0;
  std::string PlayingRoomUID = "-1";
  bool Watchable = false;
  int BetValue = 0;
};

}  // namespace kib
