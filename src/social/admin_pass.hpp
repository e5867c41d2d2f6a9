#pragma once

#include <string>

#include "net/setting_keys.hpp"
#include "platform/platform.hpp"

namespace kib {

/// What an administrator's commands carry for the server to judge. It is never shown or logged.
inline std::string StoredAdminPass() { return Settings().GetString(SettingKey::kAdminPass, "0"); }

}  // namespace kib
