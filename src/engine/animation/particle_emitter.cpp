/*
 * Spawns particles across a node's rectangle, moves them and draws them. Play only raises flags;
 * Advance, run by Animate with the frame's time or by Simulate in fixed steps, turns the rate and
 * the burst into calls of Emit, then moves, ages and drops particles. Paint changes no state, and
 * works out fading, swaying and fluttering from each particle's age and phase.
 */
#include "engine/animation/particle_emitter.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kSimulationStep = 1.0f / 30;
constexpr float kFadeInSeconds = 0.08f;
/// The share of its life over which a particle fades away.
constexpr float kFadeOutShare = 0.3f;
constexpr float kSwayRate = 2;
constexpr float kFlutterRate = 7;

/// Not from the shared generator, so that effects never change what the game draws from it.
std::uint64_t NextSeed() {
  // One generator serves all emitters, so that each starts from its own seed.
  static Random seeds(0);
  return seeds.Next();
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : Style(std::move(style)), random_(NextSeed()) {}

// The burst waits for the next Advance, and playing again while emitting gives another one.
void ParticleEmitter::Play() { emitting_ = burstDue_ = true; }

void ParticleEmitter::Emit(int count) {
  const auto within = [this](ParticleStyle::Range range) { return random_.Float(range.min, range.max); };
  const Rect area = GetNode().LocalRect();
  // Particles beyond the limit are dropped, not owed for later.
  for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
    const float direction = Radians(within(Style.direction));
    const float spin = within(Style.spin);
    particles_.push_back({
        .sprite = Style.sprites.empty() ? Sprite() : random_.Pick(Style.sprites),
        .color = Style.colors.empty() ? Color() : random_.Pick(Style.colors),
        .position = area.Min() + area.Size() * Vec2{random_.Float(), random_.Float()},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * within(Style.speed),
        .size = within(Style.size),
        .angle = spin * random_.Float(),
        .spin = spin,
        .phase = Radians(random_.Float(0, 360)),
        .life = within(Style.life),
    });
  }
}

void ParticleEmitter::Simulate(float seconds) {
  // One second makes 30 steps, and less than half a step makes none.
  for (int steps = RoundToInt(seconds / kSimulationStep); steps > 0; --steps) Advance(kSimulationStep);
}

void ParticleEmitter::Paint(Painter& painter) {
  for (const Particle& particle : particles_) {
    const float spent = particle.life > 0 ? particle.age / particle.life : 1;
    // With a life of 2 seconds, fading out starts at 1.4, and at 1.7 alpha is (1 - 0.85) / 0.3 =
    // 0.5.
    const float alpha = Clamp01(particle.age / kFadeInSeconds) * Clamp01((1 - spent) / kFadeOutShare);
    Vec2 size = Vec2{1, Style.aspect} * particle.size * Lerp(1, Style.endScale, spent);
    if (Style.flutter) size.y *= std::abs(std::cos(particle.phase + particle.age * kFlutterRate));

    // Only the drawn place swings, so the swing never adds up in the position.
    const Vec2 sway{Style.sway * std::sin(particle.phase + particle.age * kSwayRate), 0};
    painter.DrawSprite(particle.sprite, Rect::Around(particle.position + sway, size),
                       particle.color * GetColor() * Color().WithAlpha(alpha), particle.angle);
  }
}

void ParticleEmitter::Animate() { Advance(Time::Delta()); }

void ParticleEmitter::Advance(float seconds) {
  if (emitting_) {
    owed_ += std::max(Style.rate, 0.0f) * seconds;
    // The fraction stays owed: a rate of 15 at 60 frames a second owes 0.25 a frame, which makes
    // one particle every fourth frame.
    const int due = TruncateToInt(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due + (std::exchange(burstDue_, false) ? Style.burst : 0));
  }
  for (Particle& particle : particles_) {
    particle.velocity = Lerp(particle.velocity + Style.gravity * seconds, {}, Style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

}  // namespace kib
