#pragma once

namespace kib::Vok {

/// The colours of the local card model and of the menu's backdrop. Not the order of `QXCardColor`.
enum class CardColor { Blue, Yellow, Red, Green, Wild };

}  // namespace kib::Vok
