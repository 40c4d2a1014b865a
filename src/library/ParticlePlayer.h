#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace gamelib {

// Plays, stops and tears down one particle system; can keep it moving while the game's time is stopped.
class ParticlePlayer {
 public:
  bool ignoreTimeScale = false;
  engine::Ref<engine::ParticleSystem> particle;

  ParticlePlayer() = default;
  explicit ParticlePlayer(engine::ParticleSystem* sys) { Setup(sys); }

  void Setup(engine::ParticleSystem* sys);
  void Stop();
  void Play(bool ignoreTimeScale);
  // Destroys the particle system's object.
  void Term();
  bool IsAlive() const;
  // Called by the owner every frame, with the engine's time.
  void Update(const engine::Time& time);
};

}  // namespace gamelib
