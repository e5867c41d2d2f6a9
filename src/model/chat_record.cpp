/*
 * Reads and writes a chat line as comma-separated fields, most of them encoded one by one.
 * `RequiredFields` fixes the order for both directions.
 */
#include "model/chat_record.hpp"

#include <stdexcept>

#include "base/log.hpp"
#include "model/record_fields.hpp"

namespace kib {
namespace {

void RequiredFields(auto& fields, auto& record) {
  fields.Encoded(record.NickName);
  fields.NumberOrZero(record.Avatar);
  fields.Encoded(record.Message);
  fields.NumberOrZero(record.Style);
  fields.Flag(record.Pinned);
  fields.Encoded(record.ID);
  fields.Encoded(record.PlayerID);
  fields.Plain(record.VIP);
  fields.Plain(record.GM);
  fields.Encoded(record.CustomAvatar);
  fields.Encoded(record.LobbyUID);
  fields.Time(record.CreatedTime);
  fields.NumberOrZero(record.Badge);
}

}  // namespace

ChatRecord ChatRecord::FromBase64(std::string_view base64) {
  ChatRecord record;
  FieldReader fields(base64, ',');
  try {
    RequiredFields(fields, record);
    // Kept out of the required fields so that a line ending after `Badge` still counts as
    // complete; the id then stays 0.
    if (fields.HasAnother()) fields.NumberOrZero(record.PlayerDBID);
  } catch (const std::out_of_range& error) {
    // Fields before the break keep what was read and later ones their initial values, so
    // `CreatedTime` may be the moment of reading.
    Log::Debug("A chat line was read only in part: {}", error.what());
  }
  return record;
}

std::string ChatRecord::Serialize() const {
  FieldWriter fields(',');
  RequiredFields(fields, *this);
  fields.Number(PlayerDBID);
  return fields.Terminated();
}

}  // namespace kib
