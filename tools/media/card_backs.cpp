/*
 * Paints two series of card backs from tables of designs. For each row WriteBacks paints the
 * field, then the emblem in the middle, then the rim, and saves the card under the row's number.
 * The rim has to come last, since it overwrites the alpha of the whole card to round the corners.
 */
#include <span>

#include "media/design.hpp"
#include "media/glyphs.hpp"
#include "media/media_sets.hpp"

namespace kib::media {
namespace {

constexpr int kWidth = 254;
constexpr int kHeight = 372;
constexpr float kCornerRadius = 26;
constexpr float kEmblemRadius = 86;
// Measured inwards from the card's edge.
constexpr float kRimWidth = 10;
constexpr Color kCream = Color::Hex(0xfbf8f0);
constexpr Color kLogoYellow = Color::Hex(0xffc93c);

// Number 0 in both tables, and the one design here without the cream line round its hexagon.
constexpr Design kDefault{.palette = kViolet, .pattern = Stripes, .outlined = false};

// Here and in the store's table a row gives palette, pattern, shape, motif and sprinkles in that
// order, and what is left out keeps the default of Design: a disc, no emoji, outlined. A row's
// place becomes its file name, counted from 0, so a row put in the middle renumbers all that
// follow, while one added at the end changes no other file.
constexpr Design kBuiltInBacks[] = {
    kDefault,
    {kMint, Chevrons},
    {kCherry, Plaid},
    {kBlue, Tiles, Hexagon},
    {kOrange, Rays},
    {kPink, Polka},
    {kOcean, Waves},
    {kNight, Scatter, Star},
    {kSunset, Marble},
    {kNeon, Nested, Hexagon},
    {kGold, Tiles, Diamond, U"👑"},
};

// In the order of the catalogue's "Cards" items.
constexpr Design kStoreBacks[] = {
    kDefault,
    {kMint, Stripes},                                // Stripes 1
    {kCherry, Stripes},                              // Stripes 2
    {kBlue, Tiles, Hexagon},                         // Blue
    {kNight, Scatter, Star},                         // Stars
    {kPink, Polka, Heart},                           // Pink
    {kOrange, Rays},                                 // Orange
    {kLagoon, Waves},                                // Green/Blue
    {kSunshine, Rays, Disc, U"😄"},                  // Happy
    {kSunset, Chevrons},                             // Stripes 3
    {kBlueRed, Nested, Diamond},                     // Blue/Red
    {kLemonade, Plaid},                              // Yellow/Pink
    {kFrost, Scatter, Snowflake},                    // Winter
    {kPolarNight, Snowfall, Disc, U"❄"},             // Winter 2
    {kFestive, Polka, Snowflake, U"🧤"},             // Winter 3
    {kParty, Confetti},                              // Shapes
    {kBeach, Waves},                                 // Summer Colors
    {kPaper, Comic, Disc, U"💥"},                    // Colorful Comics
    {kMeadow, Scatter, Flower, U"🌼"},               // Flowers
    {kFiesta, Blanket, Disc, U"🌵"},                 // Mexican
    {kFiesta, Tiles, Flower, U"🌺"},                 // Mexican Floral
    {kNight, DayAndNight, Star},                     // Day & Night 1
    {kSunset, Scatter, Star, U"🌗"},                 // Day & Night 2
    {kPaper, Drift, Splash},                         // Colors 1
    {kNeon, Marble},                                 // Colors 2
    {kPaper, Polka},                                 // Dots
    {kBlue, Drift, Disc, U"😎", U"😀😍😜😂🥳😇🤩"},  // Emoji
    {kCharcoal, Scatter, Heart, U"💀"},              // Cute Skull
    {kParty, Scatter},                               // Dots
    {kParty, Brush},                                 // Colors
    {kParty, Tiles, Square},                         // Squares
    {kCandy, Marble},                                // Colors 2
    {kNeon, Drift},                                  // Dots 2
    {kBeach, Nested, Hexagon},                       // Colors 1
    {kFiesta, Drift, Triangle},                      // Colors 2
    {kParty, Rainbow},                               // Rainbow
    {kPumpkin, Rays, Disc, U"🎃"},                   // Halloween 1
    {kHaunted, Drift, Disc, U"👻", U"🦇🍬🌙"},       // Halloween 2
    {kSlime, Drift, Splash, U"🧛"},                  // Halloween 3
    {kGinger, Confetti, Disc, U"🍪"},                // Gingerbread
    {kFrost, Snowfall, Disc, U"🐻\u200d❄"},          // Polar Bear
    {kFir, Scatter, Star, U"🎄"},                    // Mr. Tree
    {kFestive, Snowfall, Disc, U"⛄"},               // Snowman
    {kLilac, Scatter, Egg, U"🐰"},                   // Easter 1
    {kPastel, Chevrons, Disc, U"🐣"},                // Easter 2
    {kMeadow, Drift, Disc, U"🧺", U"🌷🥚🌼"},        // Easter 3
    {kPastel, Tiles, Egg, U"🐥"},                    // Easter 4
    {kCandy, Drift, Disc, U"🐇", U"🥕🌸"},           // Easter 5
    {kSky, Scatter, Cloud, U"🐑"},                   // Easter 6
    {kOcean, Waves, Disc, U"🏝"},                    // Summer 1
    {kMelon, Polka, Egg, U"🍉"},                     // Summer 2
    {kBeach, Drift, Disc, U"🌞", U"🍦🍍🐚🌴🍓"},     // Summer 3
};

void PaintEmblem(Canvas& card, const Design& design) {
  // Painted once, on the first card, and reused, since its colour does not depend on the design.
  static const Canvas logo = Logo(kLogoYellow);
  const Color deep = Color::Hex(design.palette.deep);
  // Stamped before the deep hexagon, which then covers all of it but the margin that shows as a
  // line.
  if (design.outlined) card.Stamp(Hexagon, {0, 0, kEmblemRadius + 6}, kCream);
  card.Stamp(Hexagon, {0, 0, kEmblemRadius}, deep);
  if (!design.motif.empty()) {
    // Draw takes half the width, so an emoji comes out 116 pixels wide and the logo 106.
    card.Draw(Emoji(design.motif), {0, 0, 58});
  } else {
    card.Draw(logo, {0, 0, 53});
  }
}

void PaintRim(Canvas& card) {
  // The distance to the card's outline, negative inside. The cream and the cut below both use it,
  // so the rim follows the rounded corners.
  const auto edge = [](float x, float y) { return RoundedBox(x, y, kWidth / 2.0f, kHeight / 2.0f, kCornerRadius); };
  // A pixel 4 inside the outline gives 4 - 10 = -6 and is fully cream, and one 30 inside gives 20
  // and keeps the picture.
  card.Shade([&](float x, float y) { return kCream.WithAlpha(Coverage(-edge(x, y) - kRimWidth)); });
  // The alpha is assigned because Paint can only raise it, never make a painted corner clear
  // again. The half pixels match the positions Shade passes, so the cut lines up with the cream.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      card.At(x, y).a = Coverage(edge(x + 0.5f - kWidth / 2.0f, y + 0.5f - kHeight / 2.0f));
  }
}

void WriteBacks(std::span<const Design> designs, const std::string& folder, const char* extension) {
  int number = 0;
  for (const Design& design : designs) {
    Canvas card = PaintField(design, kWidth, kHeight);
    PaintEmblem(card, design);
    PaintRim(card);
    // Throws if the file cannot be written, for instance when the folder does not exist, and the
    // rest of the series is then left out.
    card.SavePng(folder + "/" + std::to_string(number++) + extension);
  }
}

}  // namespace

void WriteBuiltInBacks(const std::string& folder) { WriteBacks(kBuiltInBacks, folder, ".png"); }

// These files hold PNG data as well: the extension changes the name, not the format.
void WriteStoreBacks(const std::string& folder) { WriteBacks(kStoreBacks, folder, ".bytes"); }

}  // namespace kib::media
