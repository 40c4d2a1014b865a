/*
 * Forwards calls to its player and, while active with autoDestroy on, watches for the effect's end
 * to destroy the object.
 */
#include "library/ParticlePlayerBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace gamelib {

void ParticlePlayerBehaviour::Setup(engine::ParticleSystem* sys, bool destroyWhenEnded) {
  impl = std::make_unique<ParticlePlayer>(sys);
  autoDestroy = destroyWhenEnded;
}

void ParticlePlayerBehaviour::StartParticle(bool ignoreTimeScale) {
  state = eState::ACTIVE;
  if (impl) impl->Play(ignoreTimeScale);
}

void ParticlePlayerBehaviour::End() {
  if (impl) impl->Stop();
}

void ParticlePlayerBehaviour::Term() {
  if (impl) impl->Term();
}

void ParticlePlayerBehaviour::Update() {
  if (state == eState::ACTIVE && autoDestroy && !IsAlive()) {
    // Going back to IDLE keeps a later Update from asking for the destruction again.
    gameObject().Destroy();
    state = eState::IDLE;
  }
  if (impl) impl->Update(engine().time());
}

}  // namespace gamelib
