/*
 * Derives the pictures and the splash colours of throwable things from one table, so that both
 * lists have the same length and order.
 */
#include "table/bars/thrower_skins.hpp"

namespace kib::ThrowerSkins {
namespace {

struct Skin {
  /// None for the snowball, which is drawn here.
  std::string_view emoji;
  std::uint32_t splash;
};

// The position is the shop item's index, so reordering or inserting would change what existing
// items throw. Index 1, for example, is the banana with splash 0xffe36b.
constexpr Skin kSkins[]{
    {"🍅", 0xe8382f}, {"🍌", 0xffe36b}, {"🍑", 0xffa37a}, {"🥔", 0xd9b273}, {"🍊", 0xff9419},
    {"🥛", 0xfdfbf3}, {"🦆", 0x6cc4f5}, {"⚽", 0x7bc043}, {"🎃", 0xf2741b}, {"", 0xdff2ff},
    {"🍰", 0xffd3e2}, {"🍪", 0x9c6234}, {"🍓", 0xf0386b}, {"🍦", 0xfff0c7}, {"🥚", 0xffc62e},
};

Sprite Snowball() {
  // Parsed on the first call only; later calls hand out the same sprite.
  static const Sprite sprite = Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
      R"(<circle cx="64" cy="64" r="54" fill="#b5d6f2"/><circle cx="59" cy="58" r="46" fill="#f4faff"/>)"
      R"(<g fill="#d3e7f8"><circle cx="78" cy="72" r="8"/><circle cx="48" cy="82" r="6"/>)"
      R"(<circle cx="72" cy="38" r="5"/><circle cx="38" cy="52" r="4"/></g></svg>)");
  return sprite;
}

}  // namespace

std::vector<Sprite> Sprites() {
  std::vector<Sprite> sprites;
  // An entry without an emoji falls back to the drawn snowball.
  for (const Skin& skin : kSkins) sprites.push_back(skin.emoji.empty() ? Snowball() : Sprite::Emoji(skin.emoji));
  return sprites;
}

std::vector<Color> SplashColors() {
  std::vector<Color> colors;
  for (const Skin& skin : kSkins) colors.push_back(Color::Hex(skin.splash));
  return colors;
}

}  // namespace kib::ThrowerSkins
