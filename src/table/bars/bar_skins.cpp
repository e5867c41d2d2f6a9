/*
 * Holds the looks of the bars and draws the motif that decorates them. DrawMotif scatters a skin's
 * icon over fixed spots on a clear sheet of the bar's size and keeps the result by the skin's
 * path, so a motif is composed once.
 */
#include "table/bars/bar_skins.hpp"

#include <map>

#include "table/bars/bar_pictures.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

// The rim is the accent at 40% opacity; motifAlpha and gleams keep their defaults of 0.24 and
// false.
constexpr BarSkin Colored(const char* path, std::uint32_t plate, std::uint32_t accent, const char* motif) {
  return {path, Color::Hex(plate), Color::Hex(accent), Color::Hex(accent).WithAlpha(0.4f), motif};
}

constexpr BarSkin kSkins[]{
    {"Bars/Bar0", Palette::Row, Palette::Hint, Palette::Line},
    Colored("Bars/Bar1", 0x2fa04e, 0xd2f7c8, "eco"),
    Colored("Bars/Bar2", 0xdc3545, 0xffd9d2, "whatshot"),
    Colored("Bars/Bar3", 0x2f74f0, 0xd0e6ff, "water_drop"),
    Colored("Bars/Bar4", 0xecb80c, 0xfff8d6, "wb_sunny"),
    Colored("Bars/Bar5", 0x8345e6, 0xe6d4ff, "bedtime"),
    Colored("Bars/Bar6", 0xf558a8, 0xffe0f0, "favorite"),
    Colored("Bars/Bar7", 0x14b3b0, 0xd0fff8, "bubble_chart"),
    Colored("Bars/Bar8", 0xfb7a1e, 0xffe8cf, "pets"),
    {"Bars/Bar9", Color::Hex(0x1c1a78), Color::Hex(0xffe9a3), Palette::Info, "star", 0.7f},
    {"Bars/Bar10", Color::Hex(0x2a2118), Palette::Gold, Palette::Gold, "diamond", 0.55f, true},
    {"Bars/BarCustom", Palette::Row, Palette::White, Palette::Line},
};

/// Sizes are fractions of the bar's height; the strongest spots keep clear of the texts.
struct Spot {
  Vec2 offset;
  float size;
  // Multiplied by the skin's motifAlpha: 0.8 with the default 0.24 gives an alpha of 0.192.
  float strength;
};
constexpr Spot kSpots[]{
    {{0.385f, -0.06f}, 0.58f, 1},   {{0.29f, 0.27f}, 0.28f, 0.8f},  {{0.265f, -0.24f}, 0.22f, 0.7f},
    {{0.43f, 0.26f}, 0.15f, 0.8f},  {{0.19f, 0.02f}, 0.16f, 0.45f}, {{0.14f, 0.37f}, 0.13f, 0.5f},
    {{0.11f, -0.36f}, 0.13f, 0.5f}, {{-0.04f, 0.4f}, 0.1f, 0.4f},   {{-0.12f, -0.38f}, 0.1f, 0.4f},
};

}  // namespace

std::span<const BarSkin> BarSkins() { return kSkins; }

Sprite DrawMotif(const BarSkin& skin) {
  static std::map<std::string, Sprite> drawn;
  // The lookup adds an empty sprite for a new path, and the assignment at the end fills that same
  // entry through the reference. Two skins with the same path would share one picture.
  Sprite& sprite = drawn[skin.path];
  if (sprite) return sprite;

  std::vector<SpriteLayer> layers{{BarPictures::Blank(QXPlayerBar::kSize)}};
  if (skin.motif) {
    for (const Spot& spot : kSpots) {
      layers.push_back(
          {Sprite::Icon(skin.motif), skin.accent.WithAlpha(skin.motifAlpha * spot.strength), spot.size, spot.offset});
    }
  }
  return sprite = Sprite::Compose(std::move(layers));
}

}  // namespace kib
