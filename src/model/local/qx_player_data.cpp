/*
 * Turns a player into Base64 text and back: the first line holds the head fields, split by
 * semicolons, and each further line one card.
 */
#include "model/local/qx_player_data.hpp"

#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

void HeadFields(auto& fields, auto& player) {
  // Encoded, so that a semicolon or line break in a name cannot split the head.
  fields.Encoded(player.Name);
  fields.Number(player.Slot);
  fields.Number(player.Avatar);
  fields.Number(player.CoverSkin);
}

}  // namespace

void QXPlayerData::AddCard(const QXCardData& card) {
  if (!Cards.Contains(card.UID)) Cards.Add(card.UID, card);
}

std::string QXPlayerData::Serialize() const {
  FieldWriter head(';');
  HeadFields(head, *this);
  FieldWriter lines('\n');
  lines.Plain(head.Joined());
  for (const auto& [uid, card] : Cards) lines.Plain(card.Serialize());
  return Extensions::ToBase64(lines.Joined());
}

void QXPlayerData::Deserialize(std::string_view text) {
  // The old cards go first, so a text that throws leaves the player without them.
  Cards.Clear();
  const std::string decoded = Extensions::FromBase64(text);
  FieldReader lines(decoded, '\n');
  FieldReader head(lines.Next(), ';');
  HeadFields(head, *this);
  while (lines.HasAnother()) AddCard(QXCardData(lines.Next()));
}

}  // namespace kib
