/*
 * Carries a round's result as base64 text of two lines, the finished flag and the winning slots,
 * with "-1" in place of the slots when nobody won.
 */
#include "model/winners_session.hpp"

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

constexpr std::string_view kNobody = "-1";

}  // namespace

void WinnersSession::Deserialize(std::string_view base64) {
  const std::string text = Extensions::FromBase64(base64);
  FieldReader fields(text, '\n');
  fields.LeadingFlag(Finished);
  const std::string_view winners = fields.Next();
  const auto slots = winners.starts_with(kNobody) ? std::vector<std::string_view>() : SplitViews(winners, ',');
  // Clears the earlier winners first; "2,0" then gives {2, 0}, and if a number fails to parse, the
  // slots from there on stay 0.
  WinnersOfRound.assign(slots.size(), 0);
  for (std::size_t i = 0; i < slots.size(); ++i) WinnersOfRound[i] = ParseInt(slots[i]);
}

std::string WinnersSession::Serialize() const {
  FieldWriter fields('\n');
  fields.Flag(Finished);
  fields.Plain(JoinOr(kNobody, WinnersOfRound, ",", [](int slot) { return std::to_string(slot); }));
  return Extensions::ToBase64(fields.Terminated());
}

}  // namespace kib
