#pragma once

#include "base/color.hpp"

/// The game's colours, by what they are for.
namespace kib::Palette {

inline constexpr Color Ground = Color::Hex(0x14163a);
inline constexpr Color Panel = Color::Hex(0x1f2350);
inline constexpr Color Row = Color::Hex(0x2b3068);
inline constexpr Color Quiet = Color::Hex(0x3a3f7d);
/// Sunken surfaces: fields, tracks, tab bars.
inline constexpr Color Well = Ground;
inline constexpr Color Night = Color::Hex(0x080a20);
inline constexpr Color Dimmer = Night.WithAlpha(0.67f);

inline constexpr Color Main = Color::Hex(0xffc93c);
inline constexpr Color OnMain = Color::Hex(0x3a2a00);
inline constexpr Color Selected = Color::Hex(0x5b4bdb);
inline constexpr Color Good = Color::Hex(0x2fc79b);
inline constexpr Color OnGood = Color::Hex(0x053126);
inline constexpr Color Alert = Color::Hex(0xf0527a);
inline constexpr Color Info = Color::Hex(0x4d8bff);
inline constexpr Color Warm = Color::Hex(0xffa23c);

/// The colours of a large tile, from its top to its bottom.
struct Shading {
  Color top;
  Color bottom;
};

inline constexpr Shading RoseShading{Alert, Color::Hex(0xc22f62)};
inline constexpr Shading BlueShading{Info, Color::Hex(0x3358d4)};
inline constexpr Shading GreenShading{Good, Color::Hex(0x17917f)};
inline constexpr Shading OrangeShading{Warm, Color::Hex(0xe66f2a)};

inline constexpr Color Gold = Main;
inline constexpr Color Silver = Color::Hex(0xcfd6ea);
inline constexpr Color Bronze = Color::Hex(0xd98c54);
inline constexpr Color Cream = Color::Hex(0xfff8ea);

inline constexpr Color CardRim = Color::Hex(0xfbf8f0);
inline constexpr Color DarkCardEdge = Color::Hex(0x7d72e8);
/// The fields of the cards that have no colour yet.
inline constexpr Color WildCard = Color::Hex(0x2c3050);
inline constexpr Color SpecialCard = Color::Hex(0x5236b8);

inline constexpr Color Text = Color::Hex(0xffffff);
inline constexpr Color SoftText = Color::Hex(0xd9dcf7);
inline constexpr Color Hint = Color::Hex(0xa9aede);

inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color Clear = White.WithAlpha(0);
inline constexpr Color Line = White.WithAlpha(0.1f);
inline constexpr Color Shade = Color::Hex(0x04051a).WithAlpha(0.45f);

/// The colour of text that can be read on a surface of any colour.
constexpr Color InkOn(Color surface) {
  const float brightness = 0.3f * surface.r + 0.59f * surface.g + 0.11f * surface.b;
  return brightness > 0.65f ? Ground : Text;
}

/// The light on a card table.
struct Cloth {
  Color middle;
  Color around;
};

inline constexpr Cloth LagoonCloth{Color::Hex(0x23697a), Color::Hex(0x194866)};
inline constexpr Cloth ForestCloth{Color::Hex(0x2a7a55), Color::Hex(0x19504a)};
inline constexpr Cloth SunsetCloth{Color::Hex(0x9a4a5c), Color::Hex(0x5c2c5e)};
inline constexpr Cloth NightCloth{Color::Hex(0x453c9c), Color::Hex(0x2a276e)};

}  // namespace kib::Palette
