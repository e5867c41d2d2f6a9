#pragma once

namespace kib {

/// Whether the game takes its phone form. It always does; only tests of the other form turn this off.
inline bool PhoneForm = true;

}  // namespace kib
