#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/particle_emitter.hpp"
#include "theme/element.hpp"

namespace kib::kit {

/// These three fall the height of the screen.
ParticleStyle Confetti();
ParticleStyle Snow();
ParticleStyle EmojiRain(const std::vector<std::string_view>& emoji);
/// Fly outwards and die quickly.
ParticleStyle Sparks(Color color);

/// A `ParticleEmitter` at one point.
Element Particles(ParticleStyle style);
/// One that lies just above the whole top edge of its parent.
Element Shower(ParticleStyle style);

}  // namespace kib::kit
