/*
 * Converts a friend's presence to and from base64 text with comma-separated fields.
 * `PresenceFields` lists the fields once for reader and writer alike, so both directions keep the
 * same order.
 */
#include "model/account_presence.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

void ReadLastSeen(Moment& time, std::string_view field) {
  // Text that is no number counts as 0 ticks; one year before now is used only when `TryFromTicks`
  // rejects the ticks.
  time = Moment::TryFromTicks(TryParseLong(field).value_or(0)).value_or(Moment::Now().AddYears(-1));
}

void PresenceFields(auto& fields, auto& presence) {
  fields.Encoded(presence.Name);
  fields.NumberOrZero(presence.Avatar);
  fields.Flag(presence.Online);
  fields.Plain(presence.Screen);
  fields.Plain(presence.GameUID);
  fields.Flag(presence.GamePassworded);
  fields.Plain(presence.GameState);
  fields.Custom(presence.ConTime, ReadLastSeen, [](Moment time) { return std::to_string(time.Ticks()); });
  fields.Plain(presence.Id);
  fields.Encoded(presence.CustomAvatar);
}

}  // namespace

std::optional<AccountPresence> AccountPresence::FromBase64(std::string_view base64) {
  const std::string text = Extensions::FromBase64(base64);
  FieldReader fields(text, ',');
  AccountPresence presence;
  try {
    PresenceFields(fields, presence);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  return presence;
}

std::string AccountPresence::Serialize() const {
  FieldWriter fields(',');
  PresenceFields(fields, *this);
  return Extensions::ToBase64(fields.Joined());
}

// Leaves out name, avatars and last-seen time, so a change in those alone is no state change. The
// four commas keep the result from ever being empty, which is why a cleared `LastShownState`
// differs.
std::string AccountPresence::GetStateAsString() const {
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format("{},{},{},{},{}", word(Online), Screen, GameUID, word(GamePassworded), GameState);
}

}  // namespace kib
