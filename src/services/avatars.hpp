#pragma once

#include <string>

#include "engine/render/sprite.hpp"

namespace kib {

class Picture;

inline constexpr int kAvatarCount = 56;
/// Also stands in for a blocked player.
inline constexpr int kBotAvatar = 55;

/// The small one has a larger face, to stay readable in a list.
enum class AvatarSize { Large, Mini };

/// Shows a player: their custom picture where one is given and can be had, else the built-in avatar.
/// A number without an avatar leaves the picture as it is.
void PaintAvatar(Picture& picture, int avatar, const std::string& customAvatar = {},
                 AvatarSize size = AvatarSize::Large);
inline void PaintMiniAvatar(Picture& picture, int avatar, const std::string& customAvatar = {}) {
  PaintAvatar(picture, avatar, customAvatar, AvatarSize::Mini);
}

/// The cached large avatar; none for a number without one.
Sprite AvatarSprite(int avatar);

/// Makes the sprite anew, for the caches.
Sprite DrawAvatar(int avatar, AvatarSize size);

}  // namespace kib
