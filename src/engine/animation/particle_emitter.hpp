#pragma once

#include <vector>

#include "base/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/graphic.hpp"

namespace kib {

/// Lengths are in the emitter's own units, angles in degrees counter-clockwise from the right, times in seconds.
struct ParticleStyle {
  struct Range {
    float min = 0;
    float max = 0;
  };

  /// Each particle picks one of each. Without sprites they are plain rectangles.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  /// Particles a second, and how many come at once when the emitter starts.
  float rate = 15;
  int burst = 0;
  Range life{2, 3};
  Range size{16, 28};
  /// Height over width.
  float aspect = 1;
  /// The size at the end of life, over that at its start.
  float endScale = 1;
  Range speed{100, 200};
  Range direction{0, 360};
  Range spin;
  Vec2 gravity;
  /// The rate at which speed is lost.
  float drag = 0;
  /// How far a particle swings from side to side.
  float sway = 0;
  /// Whether it turns over like a scrap of paper.
  bool flutter = false;
};

/// Sends particles out from anywhere in its node's rectangle. It starts whenever it is shown.
class ParticleEmitter final : public Graphic {
 public:
  explicit ParticleEmitter(ParticleStyle style = {});

  void Play();
  /// Particles under way live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  /// Lets that much time pass at once.
  void Simulate(float seconds);

  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Paint(Painter& painter) override;

  ParticleStyle Style;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float phase = 0;
    float life = 0;
    float age = 0;
  };

  void OnShown() override { Play(); }
  void OnHidden() override { Clear(); }
  void Animate() override;
  void Advance(float seconds);

  std::vector<Particle> particles_;
  Random random_;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace kib
