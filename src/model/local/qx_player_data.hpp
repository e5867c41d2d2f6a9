#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.hpp"
#include "model/qx_card_data.hpp"

namespace kib {

/// A player of the local card model, with their cards.
class QXPlayerData {
 public:
  /// Does nothing when a card of that UID is already there.
  void AddCard(const QXCardData& card);
  void RemoveCard(std::string_view uid) { Cards.Remove(uid); }

  /// Leaves `PlayerKey` out.
  std::string Serialize() const;
  /// Throws on a broken text.
  void Deserialize(std::string_view text);

  std::string Name;
  std::string PlayerKey;
  int Slot = 0;
  int CoverSkin = 0;
  int Avatar = 0;
  /// By UID.
  OrderedMap<std::string, QXCardData> Cards;
};

}  // namespace kib
