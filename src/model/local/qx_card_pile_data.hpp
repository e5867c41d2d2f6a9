#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/qx_card_data.hpp"

namespace kib {

/// A deck that is built and shuffled locally. Online matches are dealt by the server and do not use it.
class QXCardPileData {
 public:
  /// Each count says how often that group of cards is added.
  void BuildCustom(int specials, int numbers, int zeros, int skips, int reverses, int draw2s, int wilds, int wild4s);
  void BuildDefault();
  void BuildFromSerialized(std::string_view text);
  std::string Serialize() const;

  void Shuffle();
  /// The next card, and after the last the first again. Throws for an empty deck.
  const QXCardData& Draw();
  const QXCardData& GetFromIndex(int index) const;

  std::vector<QXCardData> Cards;
  int actualIndex = -1;
};

}  // namespace kib
