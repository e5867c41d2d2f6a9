#pragma once

/// Where the settings store keeps the two secrets of a login. Their values are never logged or shown.
namespace kib::SettingKey {

inline constexpr char kPlayerKey[] = "MyToken";
inline constexpr char kAdminPass[] = "AdminPass";

}  // namespace kib::SettingKey
