/*
 * Gives the picture for a sprite number, drawing it on the first request and keeping it for later
 * ones. `TextSprite` checks the range, and `Draw` composes a medal for three numbers and takes the
 * rest from the emoji table.
 */
#include "services/text_sprites.hpp"

#include <array>
#include <string_view>

#include "theme/palette.hpp"

namespace kib {
namespace {

// Its place in `kEmoji` is empty, because a medal is drawn instead.
constexpr int kBlueStarSprite = 41;

// Without an emoji a sprite is drawn below. Nothing uses 32 and 64.
constexpr std::array<std::string_view, kTextSpriteCount> kEmoji{
    "😃", "🙁", "😐", "😢", "😮", "😂", "😲", "😣", "😺", "😘",  // 0: emoticons
    "😍", "😆", "😎", "😉", "😵", "😡", "😠", "🤨", "🙂", "😛",  // 10
    "🤯", "😱", "😖", "😴", "😑", "😇", "😈", "⭐", "👍", "❤️",   // 20
    "",   "",   "💎", "👦", "👧", "🐰", "🐢", "🐼", "🥕", "🔥",  // 30: marks, then badges
    "👋", "",   "💋", "☀️",  "💀", "☂️",  "💘", "🎩", "🌀", "👑",  // 40
    "🌸", "🍀", "🎅", "🎄", "⛄", "🎁", "🔔", "❄️",  "🦌", "🧦",  // 50
    "🕯️", "🍪", "🤶", "🪙", "🏆", "🐇", "🐥", "🛍️",  "🐑", "🥚",  // 60
    "🧺", "🏖️", "🍉", "🍹",                                      // 70
};

Sprite Medal(Color color, const Sprite& sign, Color ink, float signScale) {
  return Sprite::Compose({{Sprite::Disc(), color}, {sign, ink, signScale}});
}

// The index must be in range, since `kEmoji` is read without a check.
Sprite Draw(int index) {
  switch (index) {
    case kVipSprite:
      return Medal(Palette::Gold, Sprite::Lettering("VIP"), Palette::OnMain, 0.8f);
    case kAdminSprite:
      return Medal(Palette::Alert, Sprite::Icon("security"), Palette::White, 0.7f);
    case kBlueStarSprite:
      return Medal(Palette::Info, Sprite::Icon("star"), Palette::White, 0.8f);
    default:
      return Sprite::Emoji(kEmoji[index]);
  }
}

}  // namespace

Sprite TextSprite(int index) {
  static std::array<Sprite, kTextSpriteCount> sprites;
  if (index < 0 || index >= kTextSpriteCount) return {};
  // An empty sprite means not drawn yet, so one that came out empty is tried again on the next
  // call.
  if (!sprites[index]) sprites[index] = Draw(index);
  return sprites[index];
}

}  // namespace kib
