/*
 * Makes the small pictures for the match bars out of emoji, icons and SVG. The reactions and the
 * notices are built on first use and kept in function-local statics, so later calls return the
 * same sprites.
 */
#include "table/bars/bar_pictures.hpp"

#include <array>

#include <fmt/format.h>

#include "theme/kit.hpp"

namespace kib::BarPictures {
namespace {

// The position is the reaction number, so reordering changes what a number shows. Too many entries
// fail to compile, but too few would leave empty ones at the end.
constexpr std::array<std::string_view, kReactionCount> kReactions{"😀", "😂", "😍", "😎", "🤔",
                                                                  "😮", "😭", "😡", "👍", "👎"};
constexpr Vec2 kNoticeSize{60, 60};

Sprite Notice(std::string_view icon) {
  return Sprite::Compose({{Blank(kNoticeSize)}, {Sprite::Icon(icon), Palette::Night}});
}

}  // namespace

const std::vector<Sprite>& Reactions() {
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> all;
    for (const std::string_view emoji : kReactions) all.push_back(Sprite::Emoji(emoji));
    return all;
  }();
  return sprites;
}

Template ReactionIcon() {
  return {"Reaction", [](Node& root) { kit::Apply(root, kit::Box({kit::Image(Reactions().front())}).Faded()); }};
}

Sprite Bomb() {
  // The emoji takes 0.74 of the height, about 44 of 60, which leaves a rim of the disc visible
  // around it.
  static const Sprite sprite = Sprite::Compose(
      {{Blank(kNoticeSize)}, {Sprite::Disc(), Palette::Warm}, {Sprite::Emoji("💣"), Palette::White, 0.74f}});
  return sprite;
}

Sprite Skip() {
  static const Sprite sprite = Notice("fast_forward");
  return sprite;
}

Sprite RevealCards() {
  static const Sprite sprite = Notice("visibility");
  return sprite;
}

Sprite Blank(Vec2 size) {
  return Sprite::FromSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"></svg>)", size.x, size.y));
}

}  // namespace kib::BarPictures
