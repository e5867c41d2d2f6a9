/*
 * Creates private messages and converts them to Base64 text and back, one field a line in the
 * order of `MessageFields`. Reading is lenient: numbers that are missing or malformed become 0.
 */
#include "model/private_message.hpp"

#include <stdexcept>

#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

void MessageFields(auto& fields, auto& message) {
  fields.NumberOrZero(message.Id);
  fields.Encoded(message.SenderID);
  fields.Encoded(message.SenderName);
  fields.NumberOrZero(message.SenderAvatar);
  fields.Encoded(message.ReceiverID);
  fields.Encoded(message.ReceiverName);
  fields.NumberOrZero(message.ReceiverAvatar);
  fields.Encoded(message.MessageContent);
  // Two missing times both become tick 0, so `IsSeen` holds for such a message.
  fields.Time(message.CreatedTime);
  fields.Time(message.SeenTime);
}

}  // namespace

PrivateMessagePtr PrivateMessage::FromBase64(std::string_view base64Data) {
  const std::string text = Extensions::FromBase64(base64Data);
  auto fields = FieldReader::Lenient(text);
  auto message = std::make_shared<PrivateMessage>();
  try {
    MessageFields(fields, *message);
  } catch (const std::out_of_range&) {
    // The lenient reader does not throw for missing lines, so this handles a time outside the
    // range of dates.
    return nullptr;
  }
  return message;
}

PrivateMessagePtr PrivateMessage::CreateNew(std::string fromId, std::string fromName, int fromAvatar, std::string toId,
                                            std::string toName, int toAvatar, std::string messageContent) {
  auto message = std::make_shared<PrivateMessage>();
  message->SenderID = std::move(fromId);
  message->SenderName = std::move(fromName);
  message->SenderAvatar = fromAvatar;
  message->ReceiverID = std::move(toId);
  message->ReceiverName = std::move(toName);
  message->ReceiverAvatar = toAvatar;
  message->MessageContent = std::move(messageContent);
  message->CreatedTime = Moment::Now();
  // `IsSeen` compares the two times, so a seen time one year before the creation marks the message
  // as unseen. `Id` keeps its default of 0.
  message->SeenTime = message->CreatedTime.AddYears(-1);
  return message;
}

std::string PrivateMessage::Serialize() const {
  FieldWriter fields('\n');
  MessageFields(fields, *this);
  return Extensions::ToBase64(fields.Terminated());
}

}  // namespace kib
