/*
 * Writes type, colour and number as lines that each end in a break, then encodes the whole in
 * Base64.
 */
#include "model/local/qx_turn_info.hpp"

#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {

std::string QXTurnInfo::Serialize() const {
  FieldWriter fields('\n');
  fields.Enum(CardType);
  fields.Enum(CardColor);
  fields.Number(CardNumber);
  return Extensions::ToBase64(fields.Terminated());
}

}  // namespace kib
