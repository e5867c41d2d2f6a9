#pragma once

#include <string>

namespace kib {

/// Where an avatar's waving hand sits and how it is painted. Colours are "#RRGGBB".
struct AvatarWave {
  float OffsetX = 0;
  std::string ShirtColor;
  std::string HandColor;
};

}  // namespace kib
