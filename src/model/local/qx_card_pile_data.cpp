/*
 * Builds the local draw pile from card counts or from serialized text, and deals from it by moving
 * an index. Drawing removes nothing from `Cards`; after the last card it begins again at the
 * first.
 */
#include "model/local/qx_card_pile_data.hpp"

#include "base/random.hpp"
#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

constexpr QXCardColor kColors[] = {QXCardColor::Red, QXCardColor::Yellow, QXCardColor::Green, QXCardColor::Blue};
constexpr int kHighestNumber = 9;
constexpr int kFirstActionNumber = 50;
constexpr int kFirstSpecialNumber = 64;

}  // namespace

void QXCardPileData::BuildCustom(int specials, int numbers, int zeros, int skips, int reverses, int draw2s, int wilds,
                                 int wild4s) {
  using enum QXCardType;
  const auto add = [this](QXCardType type, QXCardColor color, int number) {
    // The id is the pile's size before the card is added, so ids run from 0 without gaps and match
    // the positions until the pile is shuffled. This relies on `Cards` being cleared before the
    // first call.
    Cards.emplace_back(static_cast<int>(Cards.size()), type, color, number);
  };
  const auto addNumbers = [&](int sets, int lowest, int highest) {
    for (int set = 0; set < sets; ++set) {
      for (int number = lowest; number <= highest; ++number) {
        for (const QXCardColor color : kColors) add(Number, color, number);
      }
    }
  };
  const auto addActions = [&](int sets, QXCardType type) {
    for (int set = 0; set < sets; ++set) {
      // The number starts again with every set: Red 50, Yellow 51, Green 52, Blue 53.
      for (int number = kFirstActionNumber; const QXCardColor color : kColors) add(type, color, number++);
    }
  };

  Cards.clear();
  for (int set = 0; set < specials; ++set) {
    for (int number = kFirstSpecialNumber; const QXCardType type : {WildDouble, WildFind0, WildSwitch}) {
      add(type, QXCardColor::Blue, number++);
    }
  }
  addNumbers(numbers, 1, kHighestNumber);
  addNumbers(zeros, 0, 0);
  addActions(skips, Skip);
  addActions(reverses, Reverse);
  addActions(draw2s, Draw2);
  for (int i = 0; i < wilds; ++i) add(Wild, QXCardColor::Red, kFirstActionNumber);
  for (int i = 0; i < wild4s; ++i) add(WildDraw4, QXCardColor::Red, kFirstActionNumber);
}

// Comes to 203 cards: 3 specials, 72 numbers, 4 zeros, 8 each of skips, reverses and draw-twos,
// and 50 each of the two wild types.
void QXCardPileData::BuildDefault() { BuildCustom(1, 2, 1, 2, 2, 2, 50, 50); }

void QXCardPileData::BuildFromSerialized(std::string_view text) {
  Cards.clear();
  const std::string decoded = Extensions::FromBase64(text);
  // `Serialize` writes this word for an empty pile; without the check it would be parsed as a
  // card.
  if (decoded == kNothing) return;
  for (const std::string_view line : SplitViews(decoded, '\n')) Cards.emplace_back(line);
}

std::string QXCardPileData::Serialize() const {
  return Extensions::ToBase64(JoinOr(kNothing, Cards, "\n", [](const QXCardData& card) { return card.Serialize(); }));
}

void QXCardPileData::Shuffle() {
  for (QXCardData& card : Cards) std::swap(card, Random::Shared().Pick(Cards));
}

const QXCardData& QXCardPileData::Draw() {
  // Moves on before reading, so `actualIndex` stays at the card last drawn. With 203 cards, 202 is
  // followed by 0. An empty pile also ends up at 0, where `at` throws.
  if (++actualIndex >= std::ssize(Cards)) actualIndex = 0;
  return GetFromIndex(actualIndex);
}

const QXCardData& QXCardPileData::GetFromIndex(int index) const { return Cards.at(static_cast<std::size_t>(index)); }

}  // namespace kib
