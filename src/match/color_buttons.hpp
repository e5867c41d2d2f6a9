#pragma once

#include <functional>
#include <string>

#include "theme/element.hpp"

namespace kib {

/// A square of four `QXButton`s: red, green, blue and yellow. `onChosen` gets the colour's word of the protocol.
kit::Element ColorButtons(std::function<void(const std::string& color)> onChosen);

}  // namespace kib
