/*
 * Builds, shuffles and deals the deck of a round. The row tables tie each slider to a kind of
 * face, and FacesOf turns them into loose faces with id 0. BuildDeck fills these up, shuffles them
 * and joins them into numbered cards. DealCards then takes out the start card and the hands, and
 * relies on BuildDeck for a light number card and for enough cards.
 */
#include "standin/rules/deal.hpp"

#include <algorithm>
#include <span>

#include "base/random.hpp"
#include "standin/rules/rule_set.hpp"

namespace kib::standin {
namespace {

using enum QXCardType;
using Faces = std::vector<QXCardData>;

// The least that is left to draw from after the deal. Four seats with 7 cards each ask for a deck
// of 4 * 7 + 1 + 20 = 49.
constexpr int kSmallestPile = 20;
constexpr int kFirstId = 100;

/// One step of a card-pile slider adds a face for each number, and for each colour unless `inEachColor` is off.
struct PileRow {
  std::string_view key;
  QXCardType type;
  bool inEachColor = true;
  // The default range is one pass with number 0, which serves the zeros and the cards without a
  // number alike.
  int lowest = 0;
  int highest = 0;
};

constexpr PileRow kPlainRows[] = {
    {"CardPile_Numbers", Number, true, 1, kHighestNumber},
    {"CardPile_Zeros", Number},
    {"CardPile_Skips", Skip},
    {"CardPile_Reverses", Reverse},
    {"CardPile_Draw2s", Draw2},
    {"CardPile_Wilds", Wild, false},
    {"CardPile_Draw4s", WildDraw4, false},
};

constexpr PileRow kLightRows[] = {
    {"CardPile_LightNumbers", Number, true, 1, kHighestNumber},
    {"CardPile_LightZeros", Number},
    {"CardPile_LightFlipSide", FlipLightFlipSide},
    {"CardPile_FlipDraw1", FlipLightDraw1},
    {"CardPile_FlipDraw2", FlipLightDraw2},
    {"CardPile_FlipLightReverse", Reverse},
    {"CardPile_FlipLightSkip", Skip},
    {"CardPile_Wilds", Wild, false},
};

constexpr PileRow kDarkRows[] = {
    {"CardPile_DarkNumbers", FlipDarkNum, true, 1, kHighestNumber},
    {"CardPile_DarkZeros", FlipDarkNum},
    {"CardPile_DarkDraw5", FlipDarkDraw5},
    {"CardPile_DarkDrawColor", FlipDarkDrawColor, false},
    {"CardPile_DarkFlipSide", FlipDarkFlipSide},
    {"CardPile_DarkReverse", FlipDarkReverse},
    {"CardPile_DarkSkipAll", FlipDarkSkipAll},
    {"CardPile_Wilds", Wild, false},
};

void AddFaces(Faces& faces, const PileRow& row, int copies) {
  // Without inEachColor a single pass remains. Numbers at 2 give 2 * 4 * 9 = 72 faces, wilds at 4
  // give 4.
  const auto colors = std::span(kColors).first(row.inEachColor ? kColors.size() : 1);
  for (int copy = 0; copy < copies; ++copy) {
    for (const QXCardColor color : colors) {
      for (int number = row.lowest; number <= row.highest; ++number) {
        faces.emplace_back(0, row.type, GoesOnAnyColor(row.type) ? QXCardColor::Undefined : color, number);
      }
    }
  }
}

Faces FacesOf(std::span<const PileRow> rows, const RuleSet& rules) {
  Faces faces;
  for (const PileRow& row : rows) AddFaces(faces, row, rules.Value(row.key));
  for (const QXCardType type : rules.SpecialCards()) {
    AddFaces(faces, {.key = {}, .type = type, .inEachColor = false}, rules.Value("CardPile_Specials"));
  }
  return faces;
}

void FillUp(Faces& faces, std::size_t size, QXCardType numberType) {
  for (std::size_t added = 0; faces.size() < size; ++added) {
    // The colour changes with each face, the number after four: 1 in every colour, then 2, and 1
    // again after 36 faces.
    const int number = static_cast<int>(added / kColors.size() % kHighestNumber) + 1;
    faces.emplace_back(0, numberType, kColors[added % kColors.size()], number);
  }
}

Cards BuildDeck(const RuleSet& rules, std::size_t smallest, Random& random) {
  const bool twoSided = rules.IsOn("Flip");
  Faces light = twoSided ? FacesOf(kLightRows, rules) : FacesOf(kPlainRows, rules);
  Faces dark = twoSided ? FacesOf(kDarkRows, rules) : Faces();
  const bool hasStartCard = std::ranges::count(light, Number, &QXCardData::Type) > 0;
  // If the light side has no number, one place more is kept free, which FillUp then has to fill
  // with one. 60 such faces make a deck of at least 61.
  const std::size_t size = std::max({smallest, light.size() + (hasStartCard ? 0 : 1), dark.size()});
  FillUp(light, size, Number);
  if (twoSided) FillUp(dark, size, FlipDarkNum);
  // The sides are shuffled separately, so the pairs of faces are random too. Shuffling before the
  // filling would leave the added numbers together at the end.
  random.Shuffle(light);
  random.Shuffle(dark);

  Cards deck(size);
  for (std::size_t i = 0; i < size; ++i) {
    const int id = kFirstId + static_cast<int>(i);
    const std::string uid = std::to_string(id);
    const auto named = [&](const QXCardData& face) { return QXCardData(id, face.Type, face.Color, face.Number, uid); };
    deck[i].UID = uid;
    deck[i].LightSideData = named(light[i]);
    if (twoSided) deck[i].DarkSideData = named(dark[i]);
  }
  return deck;
}

}  // namespace

Deal DealCards(const RuleSet& rules, int seats, Random& random) {
  const int handSize = rules.Value("CardCount");
  Deal deal;
  deal.pile = BuildDeck(rules, seats * handSize + 1 + kSmallestPile, random);

  // BuildDeck makes sure of a match, so the result is used without a check. It is copied before
  // erase makes the iterator invalid.
  const auto start = std::ranges::find(deal.pile, Number, [](const Card& card) { return FaceOf(card, 0).Type; });
  deal.start = *start;
  deal.pile.erase(start);

  for (int seat = 0; seat < seats; ++seat) {
    const auto first = deal.pile.end() - handSize;
    deal.hands.emplace_back(first, deal.pile.end());
    deal.pile.erase(first, deal.pile.end());
  }
  return deal;
}

}  // namespace kib::standin
