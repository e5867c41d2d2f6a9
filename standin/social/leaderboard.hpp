#pragma once

#include <string>

namespace kib::standin {

struct World;

enum class Platforms { All, Phones, Computers };

/// The best few players, as the menu's side panel lists them.
std::string SidePanelRows(World& world, Platforms platforms = Platforms::All);

}  // namespace kib::standin
