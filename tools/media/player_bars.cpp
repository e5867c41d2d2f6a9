#include <cmath>

#include "media/design.hpp"
#include "media/glyphs.hpp"
#include "media/media_sets.hpp"

namespace kib::media {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 112;

// In the order of the catalogue's "PlayerBar" items that have a picture.
constexpr Design kBars[] = {
    {kBlue, Stripes},                           // Stripes
    {kParty, Brush},                            // Paint 1
    {kNeon, Marble},                            // Paint 2
    {kOrange, Brush},                           // Paint 3
    {kPolarNight, Drift, Splash},               // Paint 4
    {kCandy, Marble},                           // Paint 5
    {kCherry, Scatter, Heart},                  // Hearts 2
    {kParty, Tiles, Hexagon},                   // Colorful
    {kParty, Polka},                            // Dots
    {kCandy, Stripes, Disc, U"🍭"},             // Candy
    {kSky, Scatter, Cloud, U"🌤"},              // Blue Sky
    {kFiesta, Drift, Splash},                   // Paint 6
    {kMeadow, Scatter, Flower},                 // Flowers
    {kNight, Scatter, Star},                    // Stars
    {kPink, Scatter, Flower, U"🌸"},            // Flowers 2
    {kNeon, Tiles, Spiral},                     // Spirals
    {kCherry, Stripes},                         // Stripes 2
    {kOcean, Drift},                            // Dots 2
    {kSunset, Brush},                           // Paint 7
    {kFestive, Polka, Star, U"🌟"},             // Stars 2
    {kSunset, Chevrons},                        // Stripes 3
    {kGold, Brush},                             // Paint 8
    {kBlueRed, Stripes},                        // Stripes 4
    {kOcean, Marble},                           // Paint 9
    {kMint, Chevrons},                          // Stripes 5
    {kLagoon, Waves},                           // Stripes 6
    {kHaunted, Brush},                          // Paint 9
    {kCharcoal, Scatter, Diamond, U"💀"},       // Skull
    {kPink, Drift, Heart, U"💖"},               // Heart Shapes
    {kFiesta, Scatter, Flower, U"🌺"},          // Flowers
    {kMint, Drift, Disc, U"🐨", U"🌿🍃"},       // Koala
    {kParty, Rainbow, Disc, U"🌈"},             // Rainbow
    {kHaunted, Drift, Disc, U"🎃", U"🦇👻🍬"},  // Halloween
    {kFrost, Scatter, Snowflake},               // Winter 1
    {kPolarNight, Snowfall, Disc, U"⛄"},       // Winter 2
    {kFir, Scatter, Star, U"🎄"},               // Winter 3
    {kFestive, Polka, Snowflake, U"🎁"},        // Winter 4
    {kBlue, Snowfall, Disc, U"🐧"},             // Winter 5
};

/// A darker, richer form of a colour, on which white text can be read.
Color Shaded(Color color, Color deep) {
  constexpr float kBrightest = 0.48f;
  // Merely dimming would turn pale inks grey, so they first take on the hue of the palette.
  const float strongest = std::max({deep.r, deep.g, deep.b});
  const Color hue{deep.r / strongest, deep.g / strongest, deep.b / strongest};
  const float paleness = std::min({color.r, color.g, color.b});
  const Color rich = Mix(color * Mix(Color{}, hue, paleness * 0.85f), deep, 0.3f);
  const float brightness = std::sqrt(0.21f * rich.r * rich.r + 0.72f * rich.g * rich.g + 0.07f * rich.b * rich.b);
  const float dim = std::tanh(brightness / kBrightest) * kBrightest / brightness;
  return rich * Color{dim, dim, dim};
}

/// Shades the part that lies under the name and points. Towards the edges the pattern keeps its full colour.
void VeilForText(Canvas& bar, const Design& design) {
  constexpr float kFadeWidth = 64;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float fromText = RoundedBox(x - kWidth / 2.0f, y - kHeight / 2.0f, 125, 30, 30);
      const float clear = std::clamp(fromText / kFadeWidth, 0.0f, 1.0f);
      Color& pixel = bar.At(x, y);
      pixel = Mix(Shaded(pixel, Color::Hex(design.palette.deep)), pixel, clear * clear * (3 - 2 * clear));
    }
  }
}

}  // namespace

void WriteBars(const std::string& folder) {
  int number = 0;
  for (const Design& design : kBars) {
    Canvas bar = PaintField(design, kWidth, kHeight);
    VeilForText(bar, design);
    if (!design.motif.empty()) {
      constexpr float kMotifX = (kWidth - kHeight) / 2.0f + 8;
      bar.Stamp(Disc, {kMotifX, 0, 38}, Color::Hex(design.palette.deep).WithAlpha(0.8f));
      bar.Draw(Emoji(design.motif), {kMotifX, 0, 29, 0.12f});
    }
    bar.SavePng(folder + "/" + std::to_string(number++) + ".bytes");
  }
}

}  // namespace kib::media
