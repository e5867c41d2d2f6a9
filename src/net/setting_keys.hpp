#pragma once

#include "platform/settings_store.hpp"

/// Where the settings store keeps what a login needs.
namespace kib::SettingKey {

/// 1 makes the next welcome window log in without waiting for the player.
inline constexpr char kForceLogin[] = "ForceLogin";

/// The two secrets. Their values are never logged or shown.
inline constexpr const auto& kPlayerKey = SettingsStore::kPlayerKey;
inline constexpr char kAdminPass[] = "AdminPass";

}  // namespace kib::SettingKey
