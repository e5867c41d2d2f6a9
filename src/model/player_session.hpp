#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.hpp"
#include "model/qx_double_sided_data.hpp"

namespace kib {

class QXCardHolder;
class QXPlayerBar;

/// The seats of a table are numbered from 0 up to, but without, this.
inline constexpr int kMaxSeats = 8;

/// One seat of the current match: who sits there, their looks and scores, their hand, and their views on the table.
class PlayerSession {
 public:
  /// Updates the seat from a seat text. A bad line ends the reading silently; later fields keep their values.
  void Deserialize(std::string_view base64);
  std::string Serialize() const;

  /// Whether this client shows the seat's cards face down. Defined with the match scene, so only the client has it.
  bool CoverCards() const;
  bool HasCustomAvatar() const { return CustomAvatar.starts_with("https://"); }
  /// By value, since the text may belong to a card that goes.
  void RemoveCard(std::string uid);

  std::string PlayerID;
  int PlayerDBID = 0;
  std::string Nickname;
  int Avatar = 0;
  std::string CustomAvatar;
  int CardSkin = 0;
  int PlayerBarSkin = 0;
  int WinEffect = 0;
  int Throphies = 0;
  int XP = 0;
  int Likes = 0;
  int Points = 0;
  int Wins = 0;
  int Losses = 0;
  /// The separate gains of the last round.
  std::vector<int> LastRoundPoints;
  int LastRoundPointsInTotal = 0;
  bool VIP = false;
  int Slot = 0;
  int Badge = -1;
  /// The seat's position on this client's table.
  int MappedSlot = 0;
  int Cover = 0;
  /// The shop's sound that plays when the seat makes the call.
  int NotifySound = 0;
  int Team = 0;
  bool Disconnected = false;
  bool IsBot = false;
  /// This client is playing a bot turn for the seat.
  bool InsideBotTurn = false;
  /// The bot chats, reacts and hovers over its cards.
  bool RealisticBot = false;
  int BotSpeed = 0;
  std::string Mood;
  /// While above 0, everyone sees the hand.
  int UncoveredRounds = 0;
  int LastCheckedUncoveredRounds = -1;
  Ref<QXPlayerBar> Bar;
  Ref<QXCardHolder> Holder;
  std::vector<CardPtr> Cards;
};

using SeatPtr = std::shared_ptr<PlayerSession>;

/// All seats of a match as the one line in which messages carry them.
std::string SerializeSeatList(const std::vector<PlayerSession>& seats);
/// The seat texts in such a line.
std::vector<std::string> SplitSeatList(std::string_view line);

}  // namespace kib
