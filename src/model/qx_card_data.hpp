#pragma once

#include <string>
#include <string_view>

#include "model/card_enums.hpp"

namespace kib {

/// One face of a card.
class QXCardData {
 public:
  QXCardData() = default;
  QXCardData(int id, QXCardType type, QXCardColor color, int number, std::string uid = "0");
  /// Throws when the text is not a face.
  explicit QXCardData(std::string_view text);

  std::string Serialize() const;
  bool operator==(const QXCardData&) const = default;

  QXCardType Type = QXCardType::Number;
  QXCardColor Color = QXCardColor::Green;
  int Number = 0;
  /// The card's number within the deck that made it.
  int ID = 0;
  /// The key by which messages name the card; both faces carry it.
  std::string UID;
};

}  // namespace kib
