/*
 * Shows other players' profiles and changes the requesting player's own: country, avatar and the
 * lists of muted, blocked and reported players. Each list is a single text property holding
 * account ids, and SetListed is the one function here that rewrites it. The client names players
 * by player id, which is first looked up to get the account id.
 */
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr int kLongestCountry = 60;
constexpr int kLongestAddress = 500;

void ShowSimpleProfile(Request& request) {
  // An unknown id gets no answer at all.
  if (const Player* other = request.world.accounts.Find(request.Text())) {
    request.Reply(other->PublicText(), request.player.friends.contains(other->Id()));
  }
}

void SetListed(Request& request, std::string_view listProperty, const std::string& id, bool listed) {
  const Player* other = request.world.accounts.Find(id);
  if (!other) return;
  std::vector<int> ids = ParseIdList(request.player.Text(listProperty));
  // Removed first in either case, so an id is never listed twice: adding 7 to 4, 7, 9 gives 4, 9,
  // 7.
  std::erase(ids, other->Account().Id);
  if (listed) ids.push_back(other->Account().Id);
  request.player.Store(listProperty, FormatIdList(ids));
}

void Toggle(Request& request, std::string_view listProperty) {
  // Read in a statement of its own, because C++ does not fix the order in which arguments of one
  // call are evaluated, and the id must be read before the flag.
  const std::string id = request.Text();
  SetListed(request, listProperty, id, request.Flag());
}

void TogglePlayerMute(Request& request) { Toggle(request, "MutedPlayers"); }

void TogglePlayerBlock(Request& request) { Toggle(request, "BlockedPlayers"); }

// A report can only be added; no flag is read.
void ReportPlayer(Request& request) { SetListed(request, "ReportedPlayers", request.Text(), true); }

void CountryUpdate(Request& request) {
  request.player.Change("Country", OneLine(request.Text(), kLongestCountry));
  request.player.Change("CountryCode", OneLine(request.Text(), kLongestCountry));
}

void SetCustomAvatar(Request& request) {
  const std::string address = request.Text();
  // An address that OneLine would alter is ignored as a whole, since a shortened one would point
  // elsewhere.
  if (address.starts_with("https://") && address == OneLine(address, kLongestAddress)) {
    request.player.Store("CustomAvatar", address);
  }
}

void RemoveCustomAvatar(Request& request) { request.player.Edit().Properties.Remove("CustomAvatar"); }

constexpr Command kCommands[] = {
    {"ShowSimpleProfile", ShowSimpleProfile},   {"TogglePlayerMute", TogglePlayerMute},
    {"TogglePlayerBlock", TogglePlayerBlock},   {"ReportPlayer", ReportPlayer},
    {"CountryUpdate", CountryUpdate},           {"SetCustomAvatar", SetCustomAvatar},
    {"RemoveCustomAvatar", RemoveCustomAvatar},
};

}  // namespace

Commands ProfileCommands() { return kCommands; }

}  // namespace kib::standin
