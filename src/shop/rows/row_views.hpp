#pragma once

#include "base/geometry.hpp"

namespace kib {
class Node;
}

/// The builders of the shop's rows, and the cells that they are made for.
namespace kib::RowViews {

inline constexpr Vec2 kCardCell{342, 336};
inline constexpr Vec2 kBarCell{432, 256};
inline constexpr Vec2 kEffectCell{342, 360};
inline constexpr Vec2 kSmallCell{282, 304};

void BuildCardRow(Node& root);
void BuildChatRow(Node& root);
void BuildPlayerBarRow(Node& root);
void BuildEffectRow(Node& root);
void BuildSoundRow(Node& root);
void BuildThrowerRow(Node& root);
void BuildBadgeRow(Node& root);

}  // namespace kib::RowViews
