/*
 * Turns a room into the forms others read: the full lobby text, the browser's short line and the
 * seat handed to a match. TextFor depends on who reads it, while CompactText is the same for
 * everybody. Both derive their answer from the room's current members and rules at each call, so
 * nothing here has to be kept up to date.
 */
#include <algorithm>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "catalogue/shop_item.hpp"
#include "model/lobby_game_stamp.hpp"
#include "standin/accounts/player.hpp"
#include "standin/rooms/room.hpp"

namespace kib::standin {
namespace {

constexpr std::pair<std::string_view, std::string_view> kModeTags[] = {
    {"7n0", "[7n0]"},           {"Flip", "[Flip]"},      {"TeamPlay", "[TeamPlay]"},
    {"Tournament", "[Tour]"},   {"Draw2Match", "[D2M]"}, {"NumberShuffle", "[NSHUFF]"},
    {"BombMode", "[BombMode]"},
};

// Callers pass People(), so bots and watchers do not make a room count as connected.
bool AnyoneOnline(const std::vector<Player*>& people) {
  return std::ranges::any_of(people, [](const Player* person) { return person->visit.has_value(); });
}

}  // namespace

std::string Room::TextFor(const Player& reader) const {
  // Watchers and people in the queue are not members by this test, so a password stays hidden from
  // them, and with it the direct code.
  const bool isMember = reader.room == this;
  LobbyGameStamp lobby{
      .UID = uid,
      .Password = isMember ? password : "",
      .Passworded = HasPassword(),
      .State = std::string(State()),
      .MasterPlayerID = master_ ? master_->Id() : "",
      // The code lets anyone in without the password.
      .DirectCode = isMember || !HasPassword() ? directCode : "",
      .HumanConnected = AnyoneOnline(People()),
      .Properties = rules,
  };
  for (const Member& member : members_) {
    lobby.Players.push_back(std::make_shared<VokAccount>(member.player->PublicSnapshot()));
    // The team belongs to the seat rather than the account, so it is set on the fresh snapshot and
    // leaves the player's account alone.
    lobby.Players.back()->SetProperty("Team", std::to_string(member.team));
  }
  for (const Player* watcher : watchers_) {
    lobby.Specators.push_back(std::make_shared<VokAccount>(watcher->PublicSnapshot()));
  }
  return lobby.Serialize();
}

std::string Room::CompactText() const {
  std::vector<std::string> players;
  int highestLevel = 0;
  for (const auto& [player, team] : members_) {
    // Names are encoded so that a comma or backslash in them cannot break the list. The joined
    // list is encoded again below, because its commas would otherwise split the outer fields.
    players.push_back(fmt::format("{}\\{}", ToBase64(player->Name()), player->Account().Avatar));
    // Bots count as well; a room without members reports 0.
    highestLevel = std::max(highestLevel, player->Level());
  }
  std::string tags;
  for (const auto& [rule, tag] : kModeTags) {
    // Tags follow the order of the table: with Flip and TeamPlay on, the result is
    // [Flip][TeamPlay].
    if (IsOn(rule)) tags += tag;
  }
  // The browser knows a running lobby by the one word.
  return ToBase64(fmt::format("{},{},{:d},{:d},{},{},{:d},{}", uid, ToBase64(Join(players, ",")),
                              AnyoneOnline(People()), HasPassword(), match ? "Playing" : "InLobby", tags,
                              IsOn("Friendly"), highestLevel));
}

// Reads only the given member and never members_, because Enqueue passes a member made up for
// someone who has no seat yet. A bot counts as realistic when its avatar differs from kBotAvatar;
// a person never does.
PlayerSession Room::SeatFor(const Member& member) const {
  const Player& player = *member.player;
  const VokAccount& account = player.Account();
  return {
      .PlayerID = account.PlayerID,
      .PlayerDBID = account.Id,
      .Nickname = account.NickName,
      .Avatar = account.Avatar,
      .CustomAvatar = player.Text("CustomAvatar", "0"),
      .CardSkin = player.Selected(ShopCategory::kCards),
      .PlayerBarSkin = player.Selected(ShopCategory::kPlayerBar),
      .WinEffect = player.Selected(ShopCategory::kWinnerEffect),
      .XP = account.XP(),
      .Likes = player.Number("Likes"),
      .Wins = account.Wins,
      .Losses = account.Losses,
      .VIP = player.Number("VIP") == 1,
      .Badge = player.Selected(ShopCategory::kBadges),
      .NotifySound = player.Selected(ShopCategory::kSounds),
      .Team = member.team,
      .IsBot = account.IsBot,
      .RealisticBot = account.IsBot && account.Avatar != kBotAvatar,
      .Mood = player.Text("StoreSelected_Mood", "-1"),
  };
}

}  // namespace kib::standin
