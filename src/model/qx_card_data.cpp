/*
 * Converts a card face to Base64 text and back, with the fields split by commas in the one order
 * that `FaceFields` gives.
 */
#include "model/qx_card_data.hpp"

#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

void FaceFields(auto& fields, auto& face) {
  fields.Number(face.ID);
  fields.Enum(face.Type);
  fields.Enum(face.Color);
  fields.Number(face.Number);
  // Written as it is, so a UID must not contain a comma.
  fields.Plain(face.UID);
}

}  // namespace

QXCardData::QXCardData(int id, QXCardType type, QXCardColor color, int number, std::string uid)
    : Type(type), Color(color), Number(number), ID(id), UID(std::move(uid)) {}

QXCardData::QXCardData(std::string_view text) {
  const std::string decoded = Extensions::FromBase64(text);
  FieldReader fields(decoded, ',');
  FaceFields(fields, *this);
}

std::string QXCardData::Serialize() const {
  FieldWriter fields(',');
  FaceFields(fields, *this);
  // This leaves a comma after the UID, and reading ignores whatever follows it.
  return Extensions::ToBase64(fields.Terminated());
}

}  // namespace kib
