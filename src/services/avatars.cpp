/*
 * Builds the built-in avatars, an emoji face with a coloured disc, and puts an avatar on a
 * `Picture`. `DrawAvatar` composes a new sprite at each call, while `AvatarSprite` and
 * `PaintAvatar` get theirs through `TextureDownloader` and `RemoteAvatarHelper`. A custom picture
 * goes through the helper too, which is given the built-in sprite along with the address.
 */
#include "services/avatars.hpp"

#include <array>

#include "engine/ui/picture.hpp"
#include "services/remote_avatar_helper.hpp"
#include "services/texture_downloader.hpp"

namespace kib {
namespace {

// The avatar number is the index into `kArt`, so reordering rows changes players' faces; the robot
// must stay at 55 for `kBotAvatar`.
struct AvatarArt {
  std::string_view face;
  std::uint32_t disc;
};

// The waving hands of `Props::AvatarWaveData` take their colours from these.
constexpr std::array<AvatarArt, kAvatarCount> kArt{{
    {"🐱", 0x3e9a97}, {"🦊", 0xf0527a}, {"🐼", 0x2fc79b}, {"🐸", 0xffc93c}, {"🐶", 0xb5484a},  // 0
    {"🐹", 0x9b5de5}, {"🐵", 0x4d8bff}, {"🐯", 0x1fb5c9}, {"🐨", 0xe05abf}, {"🐷", 0x7bc043},  // 5
    {"🐙", 0x3f8cff}, {"🦄", 0x5b4bdb}, {"🐧", 0xff8a4c}, {"🦉", 0x2fc79b}, {"🐲", 0xd94f3d},  // 10
    {"🐰", 0xe05abf}, {"🐻", 0xffc93c}, {"🦁", 0x83bfe8}, {"🦫", 0xd9dcf7}, {"🐮", 0x7bc043},  // 15
    {"🐭", 0xf0527a}, {"🐺", 0x5b4bdb}, {"🐔", 0x1fb5c9}, {"🦝", 0xff8a4c}, {"🦙", 0xe05abf},  // 20
    {"🐳", 0xffc93c}, {"🦀", 0x83bfe8}, {"🐢", 0xff8a4c}, {"🐝", 0x9b5de5}, {"🦜", 0x1fb5c9},  // 25
    {"🦩", 0x5b4bdb}, {"🦔", 0x7bc043}, {"🐪", 0x5b4bdb}, {"🐬", 0xf0527a}, {"🦋", 0xffc93c},  // 30
    {"🐞", 0x2fc79b}, {"🦖", 0x9b5de5}, {"🐤", 0x3f8cff}, {"🦈", 0xff8a4c}, {"🐘", 0xd94f3d},  // 35
    {"🦒", 0x559ea2}, {"🐊", 0xe05abf}, {"🦓", 0x7bc043}, {"🦭", 0x3f8cff}, {"🐠", 0x5b4bdb},  // 40
    {"👻", 0x424247}, {"👽", 0x9b5de5}, {"🎃", 0x3a3f7d}, {"🤠", 0x3f8cff}, {"🧙", 0x2fc79b},  // 45
    {"🥷", 0xd94f3d}, {"🧜", 0x1fb5c9}, {"🦸", 0xf0527a}, {"🦥", 0x6b5a47}, {"👾", 0xffc93c},  // 50
    {"🤖", 0x5b4bdb},                                                                          // 55
}};

// The disc is the same for both sizes, so 0.76 against 0.68 makes the mini face about 12 percent
// larger.
constexpr float kLargeFace = 0.68f;
constexpr float kMiniFace = 0.76f;

}  // namespace

Sprite DrawAvatar(int avatar, AvatarSize size) {
  // Guards the indexing below: 0 to 55 have art, while -1 or 56 gives an empty sprite.
  if (avatar < 0 || avatar >= kAvatarCount) return {};
  return Sprite::Compose({
      {.sprite = Sprite::Disc(), .tint = Color::Hex(kArt[avatar].disc)},
      {.sprite = Sprite::Emoji(kArt[avatar].face), .scale = size == AvatarSize::Mini ? kMiniFace : kLargeFace},
  });
}

Sprite AvatarSprite(int avatar) { return TextureDownloader::GetAvatar(avatar)->Sprite; }

void PaintAvatar(Picture& picture, int avatar, const std::string& customAvatar, AvatarSize size) {
  const bool mini = size == AvatarSize::Mini;
  Sprite builtIn = mini ? RemoteAvatarHelper::GetMiniAvatar(avatar) : AvatarSprite(avatar);
  // With no built-in sprite, the picture's own is used, so setting it below changes nothing.
  if (!builtIn) builtIn = picture.GetSprite();
  if (customAvatar.starts_with("https")) {
    RemoteAvatarHelper::ApplyRemoteAvatar(picture, customAvatar, builtIn, mini);
  } else {
    picture.SetSprite(builtIn);
  }
}

}  // namespace kib
