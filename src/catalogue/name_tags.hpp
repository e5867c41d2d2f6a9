#pragma once

/// Rich text that the game host puts into a player's nickname.
namespace kib::NameTag {

inline constexpr char kBot[] = "<color=#FFA501><size=20>BOT</size></color>";
inline constexpr char kKicked[] = "<color=#ff016f><size=20>KICKED</size></color>";

}  // namespace kib::NameTag
