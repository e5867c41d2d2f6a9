/*
 * Converts a card of two optional faces to Base64 text and back, one field a line, with each face
 * as a Base64 text of its own.
 */
#include "model/qx_double_sided_data.hpp"

#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

std::optional<QXCardData> ReadFace(std::string_view line) {
  constexpr std::size_t kShortestFace = 4;
  // The "0" that stands for no face is shorter than this, as is an empty line.
  if (line.size() < kShortestFace) return std::nullopt;
  return QXCardData(line);
}

}  // namespace

QXDoubleSidedData::QXDoubleSidedData(std::string_view text) : LockedType(-1) {
  const std::string decoded = Extensions::FromBase64(text);
  FieldReader fields(decoded, '\n');
  fields.Encoded(UID);
  LightSideData = ReadFace(fields.Next());
  DarkSideData = ReadFace(fields.Next());
  // A text may end after the faces; then the flags stay false and `LockedType` stays -1.
  if (fields.HasAnother()) fields.Flag(BombTicking);
  if (fields.HasAnother()) fields.Flag(IsLocked);
  if (fields.HasAnother()) fields.NumberOrZero(LockedType);
}

std::string QXDoubleSidedData::Serialize() const {
  FieldWriter fields('\n');
  // An empty UID is written as "0" and comes back as that.
  fields.Encoded(UID.empty() ? kNothing : UID);
  fields.Plain(SerializeFace(LightSideData));
  fields.Plain(SerializeFace(DarkSideData));
  fields.Flag(BombTicking);
  fields.Flag(IsLocked);
  fields.Number(LockedType);
  return Extensions::ToBase64(fields.Terminated());
}

std::string SerializeFace(const std::optional<QXCardData>& face) {
  return face ? face->Serialize() : std::string(kNothing);
}

}  // namespace kib
