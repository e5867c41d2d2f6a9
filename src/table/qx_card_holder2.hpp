#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

/// A hand that only knows what its cards are made from. The table uses `QXCardHolder`.
class QXCardHolder2 final : public Component {
 public:
  Template CardTemplate;
};

}  // namespace kib
