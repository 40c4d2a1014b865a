#pragma once

#include <vector>

#include "engine/core/Graphic.h"
#include "engine/math/Vec2.h"

namespace engine {

// A burst of round particles thrown out from the centre of its object's rectangle. They fly, fall under
// gravity, shrink and fade, and die when their lifetime is over. It advances by the scaled frame time on
// its own; Simulate advances it by hand (for effects that must move while the game's time is stopped).
class ParticleSystem : public Graphic {
 public:
  int burstCount = 16;
  float lifetime = 0.6f;                 // seconds
  float speedMin = 300, speedMax = 700;  // canvas units per second
  float startSize = 28, endSize = 4;     // diameter, canvas units
  Vec2 gravity{0, 900};                  // canvas units per second squared, y down
  Color endColor{1, 1, 1, 0};            // the colour is blended towards this over a lifetime

  ParticleSystem() { raycastTarget = false; }

  // Clears what is left and emits a fresh burst; with children, their systems do the same.
  void Play(bool withChildren = true);
  // Stops emitting and clears every particle.
  void Stop(bool withChildren = true);
  // Advances by `seconds` without restarting.
  void Simulate(float seconds, bool withChildren = true);
  // Has live particles (here or, with children, below).
  bool IsAlive(bool withChildren = true) const;
  size_t ParticleCount() const { return particles_.size(); }
  // Every system on `root` and below it, depth first in child order.
  static std::vector<ParticleSystem*> InTree(const GameObject& root);

  void Update() override;
  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;

 private:
  struct Particle {
    Vec2 offset;  // from the emitter's centre
    Vec2 velocity;
    float age;
  };
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Emit();
  void Advance(float seconds);

  std::vector<Particle> particles_;
};

}  // namespace engine
