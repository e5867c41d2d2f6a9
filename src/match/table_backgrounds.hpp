#pragma once

#include <string>
#include <string_view>

namespace kib {

/// The path of the template of the table that a lobby's "SceneBackground" names; the default one for any other name.
std::string TableBackgroundPath(std::string_view name);

}  // namespace kib
