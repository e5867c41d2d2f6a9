#pragma once

/// Rich text that goes with a player's name. The game host puts the first two into the nickname itself.
namespace kib::NameTag {

inline constexpr char kBot[] = "<color=#FFA501><size=20>BOT</size></color>";
inline constexpr char kKicked[] = "<color=#ff016f><size=20>KICKED</size></color>";
inline constexpr char kVip[] = "<sprite=30>";
inline constexpr char kGameMaster[] = "<sprite=31>";

}  // namespace kib::NameTag
