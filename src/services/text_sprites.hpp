#pragma once

#include <string>

#include "engine/render/sprite.hpp"

namespace kib {

/// Sprites 0 to 29 are the chat's emoticons; the shop's badges follow these marks.
inline constexpr int kEmoticonSprites = 30;
inline constexpr int kVipSprite = 30;
inline constexpr int kAdminSprite = 31;
inline constexpr int kCoinSprite = 63;
inline constexpr int kTextSpriteCount = 74;

/// What "<sprite=N>" shows; none for a number out of range.
Sprite TextSprite(int index);

inline std::string SpriteTag(int index) { return "<sprite=" + std::to_string(index) + ">"; }

}  // namespace kib
