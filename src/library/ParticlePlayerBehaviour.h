#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "library/ParticlePlayer.h"

namespace gamelib {

// A component around a ParticlePlayer that can remove its own object once the effect has ended.
class ParticlePlayerBehaviour : public engine::Component {
 public:
  enum class eState { IDLE = 0, ACTIVE = 1 };

  eState state = eState::IDLE;
  std::unique_ptr<ParticlePlayer> impl;
  bool autoDestroy = false;

  // The particle system starts stopped and hidden.
  void Setup(engine::ParticleSystem* sys, bool autoDestroy);
  void StartParticle(bool ignoreTimeScale);
  void End();
  bool IsAlive() const { return impl && impl->IsAlive(); }
  void Term();

  void Update() override;
  void OnDestroy() override { Term(); }
};

}  // namespace gamelib
