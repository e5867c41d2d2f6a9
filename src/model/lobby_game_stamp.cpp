/*
 * Reads and writes a lobby text of one field per line, with `LobbyFields` giving the order for
 * both directions. Rules and member lists are packed into a single line each, and `Cached` unpacks
 * such a line only when it differs from the last one read.
 */
#include "model/lobby_game_stamp.hpp"

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

void Read(PropertyMap& rules, std::string_view pack) { Extensions::FromBase64(rules, pack); }

void Read(std::vector<AccountPtr>& members, std::string_view pack) {
  members.clear();
  PropertyMap accounts;
  Extensions::FromBase64(accounts, pack);
  // Every changed line creates new account objects, so a pointer kept from before still refers to
  // the old record. The keys are not used, only their order.
  for (const auto& [key, account] : accounts) members.push_back(std::make_shared<VokAccount>(account));
}

std::string Write(const PropertyMap& rules) { return Extensions::ToBase64(rules); }

std::string Write(const std::vector<AccountPtr>& members) {
  PropertyMap accounts;
  for (const AccountPtr& member : members) accounts.Add(std::to_string(accounts.size()), member->Serialize(true));
  return Extensions::ToBase64(accounts);
}

void Cached(FieldReader& fields, auto& value, std::optional<std::string>& lastLine) {
  // Taken even when the line turns out unchanged, since the next field is read from where this one
  // ends.
  const std::string_view line = fields.Next();
  // An empty optional equals no text, so the first line is read even if it is blank.
  if (lastLine == line) return;
  // Forgotten first, so that the old line is read again should the new one fail half way.
  lastLine.reset();
  Read(value, line);
  lastLine = line;
}

void Cached(FieldWriter& fields, const auto& value, const std::optional<std::string>&) { fields.Plain(Write(value)); }

void LobbyFields(auto& fields, auto& lobby) {
  fields.Encoded(lobby.UID);
  fields.Unused();
  fields.Unused();
  fields.LeadingFlag(lobby.Passworded);
  fields.Plain(lobby.Password);
  fields.Encoded(lobby.State);
  Cached(fields, lobby.Properties, lobby.lastprops);
  Cached(fields, lobby.Players, lobby.lastplayers);
  Cached(fields, lobby.Specators, lobby.lastspecators);
  fields.Encoded(lobby.MasterPlayerID);
  fields.Encoded(lobby.DirectCode);
  fields.NumericFlag(lobby.HumanConnected);
}

}  // namespace

void LobbyGameStamp::UpdateData(std::string_view data) {
  if (!Contains(data, "\n")) return;
  FieldReader fields(data, '\n');
  LobbyFields(fields, *this);
}

std::string LobbyGameStamp::Serialize() const {
  FieldWriter fields('\n');
  LobbyFields(fields, *this);
  return fields.Terminated();
}

}  // namespace kib
