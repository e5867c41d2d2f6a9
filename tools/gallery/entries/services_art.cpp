/*
 * Registers pictures of the art that the services supply: avatars in two sizes, the sprites used
 * inside text, and the two backdrops. The sheets are laid out by Rows, which asks a function for
 * each numbered element, so they grow by themselves when kAvatarCount or kTextSpriteCount does.
 */
#include "services/avatars.hpp"
#include "services/background.hpp"
#include "services/text_sprites.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// Fills rows from the left and leaves the last one short: 7 elements at 3 per row give 0 to 2, 3
// to 5 and 6 alone. A count of zero gives an empty column. perRow must be positive, as it is the
// loop's step.
kit::Element Rows(int count, int perRow, const std::function<kit::Element(int)>& make) {
  kit::Elements rows;
  for (int first = 0; first < count; first += perRow) {
    kit::Elements row;
    for (int index = first; index < std::min(count, first + perRow); ++index) row.push_back(make(index));
    rows.push_back(kit::Row(row));
  }
  return kit::Column(rows);
}

kit::Element Avatars(AvatarSize size, float diameter, int perRow) {
  return Rows(kAvatarCount, perRow, [=](int number) {
    // Both lambdas capture by value, so the painting does not depend on when the edit is applied.
    return kit::Avatar(diameter).Edit<Picture>([=](Picture& picture) { PaintAvatar(picture, number, {}, size); });
  });
}

const GalleryEntry kAvatars("services-avatars", [](Harness& game) {
  StartServices(game);
  kit::Add(game.MainCanvas(), kit::Panel({
                                  Avatars(AvatarSize::Large, 108, 14),
                                  kit::Divider(),
                                  Avatars(AvatarSize::Mini, 46, 28),
                              }));
});

const GalleryEntry kSprites("services-inline-sprites", [](Harness& game) {
  StartServices(game);
  kit::Add(game.MainCanvas(), kit::Panel({Rows(kTextSpriteCount, 10, [](int index) {
             return kit::Title(fmt::format("{}<size=24> {}</size>", SpriteTag(index), index)).Size(140, 88);
           })}));
});

// The backdrop is there as soon as the services have started, so StartServices itself is the
// set-up.
const GalleryEntry kMenuBackdrop("services-backdrop-menu", StartServices);

const GalleryEntry kEndBackdrop(
    "services-backdrop-end",
    [](Harness& game) {
      StartServices(game);
      Background::instance->ShowEndBackground();
    },
    2.5);

}  // namespace
}  // namespace kib
