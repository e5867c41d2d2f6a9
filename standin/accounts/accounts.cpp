/*
 * Holds every account in `all_`: the staff account, the bots and the people. The other lists, and
 * the callers, get pointers into it, so its elements must stay in place as it grows. Only people
 * are kept in the database; staff and bots are made anew at each start. `Create` writes a new
 * person at once, while later changes wait for `SaveChanged`.
 */
#include "standin/accounts/accounts.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "base/text.hpp"
#include "standin/accounts/database.hpp"
#include "standin/accounts/secrets.hpp"

namespace kib::standin {
namespace {

/// The client writes suggestions to this account.
constexpr int kStaffId = 1;
constexpr char kStaffName[] = "KIB! Team";
// The 8 plain and 16 realistic bots take the ids 101 to 124. Further names must not carry them up
// to the first person's id.
constexpr int kFirstBotId = 101;
constexpr int kFirstPersonId = 1001;

constexpr char kLoopbackAddress[] = "127.0.0.1";
constexpr int kStartingCoins = 100;
constexpr int kStartingPoints = 1000;
constexpr std::size_t kMostSearchResults = 50;

constexpr char kBotTag[] = "<color=#FFA501><size=20>BOT</size></color>";
constexpr const char* kPlainBotNames[] = {"Bolt", "Cog", "Dot", "Gizmo", "Pixel", "Rivet", "Sprocket", "Widget"};
constexpr const char* kRealisticBotNames[] = {"Amara", "Bruno", "Chen",  "Dalia", "Emil",  "Freya", "Goran", "Hana",
                                              "Ivo",   "Juno",  "Kiran", "Lucia", "Mateo", "Noor",  "Otis",  "Priya"};

VokAccount NewAccount(int id, const std::string& name, int avatar) {
  VokAccount account;
  account.Id = id;
  account.PlayerID = std::to_string(id);
  account.NickName = name;
  account.Avatar = avatar;
  account.LastOnlineTime = Moment::Now();
  return account;
}

/// The same past and the same taste at every start.
void InventCareer(Player& bot) {
  // Seeding with the id repeats the same numbers for a bot. The order of the draws matters too:
  // one inserted in the middle would change all that follow.
  Random random(bot.Account().Id);
  VokAccount& account = bot.Edit();
  account.Avatar = random.Int(0, 54);
  account.Wins = random.Int(5, 80);
  account.Losses = random.Int(20, 160);
  // 10 wins and 40 losses give 1200 + 1000 = 2200.
  bot.Store("XP", account.Wins * 120 + account.Losses * 25);
  bot.Store("Likes", random.Int(0, 30));
  bot.Store("StoreSelected_Cards", random.Int(0, 12));
  bot.Store("StoreSelected_PlayerBar", random.Int(0, 6));
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
  all_.emplace_back(NewAccount(kStaffId, kStaffName, 0)).Store("GM", 1);
  AddBots();
  // `Create` relies on this order, as it takes the last person's id for the highest.
  for (const auto& row : database.Run("SELECT record FROM accounts ORDER BY id")) {
    people_.push_back(&all_.emplace_back(VokAccount(row[0])));
  }
  for (const auto& row : database.Run("SELECT player, friend FROM friends")) {
    // Friends are read after all accounts exist, so that `Find` can meet them. Rows of an unknown
    // player are skipped.
    if (Player* player = Find(row[0])) player->friends.insert(row[1]);
  }
}

void Accounts::AddBots() {
  int id = kFirstBotId;
  const auto add = [&](const std::string& name) {
    Player& bot = all_.emplace_back(NewAccount(id++, name, kBotAvatar));
    bot.Edit().IsBot = true;
    return &bot;
  };
  for (const char* name : kPlainBotNames) plainBots_.push_back(add(fmt::format("{} {}", name, kBotTag)));
  for (const char* name : kRealisticBotNames) InventCareer(*realisticBots_.emplace_back(add(name)));
}

Player& Accounts::Create(const std::string& name, int avatar, const std::string& key) {
  // After 1007 comes 1008; the first person of an empty database gets 1001.
  const int id = people_.empty() ? kFirstPersonId : people_.back()->Account().Id + 1;
  Player player(NewAccount(id, name, avatar));
  player.Edit().IP = kLoopbackAddress;
  player.Store("IP", kLoopbackAddress);
  player.Store("Registered", Moment::Now().Ticks());
  player.Store("Coins", kStartingCoins);
  player.Store("XP", kStartingPoints);
  player.Store("LastShowedXP", kStartingPoints);
  player.Store("OnPhone", 1);
  // The record is written once all starting values are stored, so it contains them. The player
  // joins the lists only afterwards, so an exception here leaves them unchanged. Of the key only
  // the digest is kept, which is why `WithKey` digests its argument as well.
  database_.Run("INSERT INTO accounts VALUES (?, ?, ?)", id, Digest(key), player.Account().Serialize(true));
  return *people_.emplace_back(&all_.emplace_back(std::move(player)));
}

Player* Accounts::Find(std::string_view playerId) {
  const auto found = std::ranges::find(all_, playerId, &Player::Id);
  return found == all_.end() ? nullptr : &*found;
}

Player* Accounts::WithKey(std::string_view key) {
  const auto rows = database_.Run("SELECT id FROM accounts WHERE key_digest = ?", Digest(key));
  return rows.empty() ? nullptr : Find(rows[0][0]);
}

std::vector<Player*> Accounts::Online() const {
  // Works on a copy, so that dropping those without a visit leaves `people_` whole.
  std::vector<Player*> online = people_;
  std::erase_if(online, [](const Player* player) { return !player->visit; });
  return online;
}

std::vector<Player*> Accounts::Search(std::string_view text) const {
  // A friend code is shown with a blank after each digit.
  const std::string number = Replace(text, " ", "");
  const std::string part = ToLower(Trim(text));
  std::vector<Player*> found;
  for (Player* player : people_) {
    // An exact id beats all name matches found so far: "1 0 0 1" becomes "1001" and returns that
    // person alone.
    if (player->Id() == number) return {player};
    // The limit stops the collecting but not the loop, since the exact id may still come later.
    if (found.size() < kMostSearchResults && Contains(ToLower(player->Name()), part)) found.push_back(player);
  }
  return found;
}

void Accounts::SaveChanged() {
  for (Player* player : people_) {
    // People without changes cost no write.
    if (!player->TakeChanged()) continue;
    database_.Run("UPDATE accounts SET record = ? WHERE id = ?", player->Account().Serialize(true), player->Id());
  }
}

}  // namespace kib::standin
