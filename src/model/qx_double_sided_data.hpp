#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/qx_card_data.hpp"

namespace kib {

/// One physical card. Outside the two-sided deck it has only its light face.
class QXDoubleSidedData {
 public:
  QXDoubleSidedData() = default;
  /// Throws when the text is not a card.
  explicit QXDoubleSidedData(std::string_view text);

  std::string Serialize() const;
  bool operator==(const QXDoubleSidedData&) const = default;

  /// The face on the side in play: light for 0, dark for any other value. `value()` throws where it is absent.
  std::optional<QXCardData>& Face(int flipSide) { return flipSide == 0 ? LightSideData : DarkSideData; }
  const std::optional<QXCardData>& Face(int flipSide) const { return flipSide == 0 ? LightSideData : DarkSideData; }

  std::string UID;
  std::optional<QXCardData> LightSideData;
  std::optional<QXCardData> DarkSideData;
  bool BombTicking = false;
  bool IsLocked = false;
  int LockedType = 0;
};

/// A hand, the turn's history and a card's view may all hold the same card.
using CardPtr = std::shared_ptr<QXDoubleSidedData>;

/// The face's text, or "0" for none.
std::string SerializeFace(const std::optional<QXCardData>& face);

}  // namespace kib
