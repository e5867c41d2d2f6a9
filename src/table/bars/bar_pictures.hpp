#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"

/// The pictures that the match scene keeps for its bars, each with the native size that it is shown at.
namespace kib::BarPictures {

inline constexpr int kReactionCount = 10;

/// By reaction number.
const std::vector<Sprite>& Reactions();
/// A reaction on a bar; its first child has the picture.
Template ReactionIcon();

Sprite Bomb();
Sprite Skip();
Sprite RevealCards();

/// A clear sprite; as the first layer of a composition, it sets the native size.
Sprite Blank(Vec2 size);

}  // namespace kib::BarPictures
