/*
 * Answers the administration commands: finding, showing, changing, renaming and banning players,
 * banning an address and deleting chat lines. HasPass takes the next text from the request, so the
 * place of its call in a handler is also the place of the pass among the arguments. Handlers may
 * read arguments or look up a player before that, but they change or reveal nothing until the pass
 * has matched. Except in ManagePlayer, a wrong pass gets no answer.
 */
#include <algorithm>

#include "base/text.hpp"
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

// Comes to 876000 hours; a longer ban is cut to this.
constexpr double kLongestBanInHours = 100 * 365 * 24;

// Uses up one argument, so call it once in a handler and exactly where the pass stands.
bool HasPass(Request& request) { return request.world.IsAdminPass(request.Text()); }

/// The tools name a player by the token they were shown. That is the player id here, so no key is ever given away.
std::string AdministratorsText(const Player& player) { return player.OwnText(player.Id()); }

Player* NamedPerson(Request& request) {
  Player* player = request.world.accounts.Find(request.Text());
  // Find may give null or a player who is not among the people. Neither is in the list, so both
  // come out as null.
  return std::ranges::count(request.world.accounts.People(), player) ? player : nullptr;
}

/// Zero hours lift a ban.
std::optional<Moment> BanEnd(const std::string& hoursText) {
  // Text that is no number gives no end, and the callers then do nothing. Negative hours are
  // raised to zero, so -5 lifts a ban just as 0 does.
  const auto hours = TryParseDouble(hoursText);
  if (!hours) return std::nullopt;
  return Moment::Now().AddHours(std::clamp(*hours, 0.0, kLongestBanInHours));
}

void List(const Player& administrator, const std::vector<Player*>& found, const std::string& query) {
  RJMMessage reply = Message("ManageSearch", found.size());
  for (const Player* player : found) reply.Append(AdministratorsText(*player));
  // With nobody found, the reply holds the count 0 and then the query.
  if (found.empty()) reply.Append(query);
  administrator.Send(reply);
}

void ManageSearchOnline(Request& request) {
  if (HasPass(request)) List(request.player, request.world.accounts.Online(), "");
}

void ManageSearch(Request& request) {
  const std::string query = request.Text();
  if (HasPass(request)) List(request.player, request.world.accounts.Search(query), query);
}

void ManagePlayer(Request& request) {
  // Looked up before the pass is checked only because the name comes first among the arguments;
  // the result is not used until then.
  const Player* player = NamedPerson(request);
  if (!HasPass(request)) return request.Refuse("Wrong pass.");
  if (!player) return request.Refuse("No such player.");
  request.Reply(true, AdministratorsText(*player));
}

void ManagePlayerProperty(Request& request) {
  Player* player = NamedPerson(request);
  const std::string property = request.Text();
  const std::string value = request.Text();
  if (HasPass(request) && player && !property.empty()) player->Change(property, value);
}

void RenamePlayer(Request& request) {
  Player* player = NamedPerson(request);
  const auto name = AcceptedName(request.Text());
  if (!HasPass(request) || !player || !name) return;
  player->Edit().NickName = *name;
  player->Send(Message("GotRenamed", *name));
}

void Ban(Request& request) {
  if (!HasPass(request)) return;
  Player* player = NamedPerson(request);
  const bool fromEverything = request.Flag();
  const auto end = BanEnd(request.Text());
  if (!player || !end) return;

  const char* kind = fromEverything ? "Banned" : "ChatBanned";
  // Stored even when the end is now, because overwriting the old end is what lifts a ban. OnChat
  // reads the ChatBanned property to hold back lines.
  player->Change(kind, end->Ticks());
  // With zero hours the end was taken a moment earlier than this, so a lifted ban stops here and
  // the player gets no GotBanned.
  if (*end <= Moment::Now()) return;
  player->Send(Message("GotBanned", kind, end->Ticks()));
  if (!fromEverything) return;
  request.world.rooms.LeaveEverything(*player);
  request.world.gate.Expel(*player);
}

/// It holds from the next login on, for everyone without the pass.
void IPBan(Request& request) {
  const std::string address = request.Text();
  const auto end = BanEnd(request.Text());
  // The address must equal the one in the administrator's own account; with any other the command
  // does nothing.
  if (!HasPass(request) || !end || address != request.player.Account().IP) return;
  request.world.database.SetFigure(Figure::kAddressBanEnd, end->Ticks());
}

void DeleteChatMessage(Request& request) {
  const std::string id = request.Wrapped();
  if (HasPass(request) && !id.empty()) request.world.chat.Delete(id);
}

constexpr Command kCommands[] = {
    {"ManageSearchOnline", ManageSearchOnline},
    {"ManageSearch", ManageSearch},
    {"ManagePlayer", ManagePlayer},
    {"ManagePlayerProperty", ManagePlayerProperty},
    {"RenamePlayer", RenamePlayer},
    {"Ban", Ban},
    {"IPBan", IPBan},
    {"DeleteChatMessage", DeleteChatMessage},
};

}  // namespace

Commands AdministratorCommands() { return kCommands; }

}  // namespace kib::standin
