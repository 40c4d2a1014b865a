/*
 * Shows and plays a particle system, or stops and hides it, and steps it by hand while game time
 * stands still.
 */
#include "library/ParticlePlayer.h"

#include "engine/core/GameObject.h"

namespace gamelib {

namespace {
// Below this the game's time counts as stopped.
constexpr double kStoppedTimeScale = 0.01;
}  // namespace

void ParticlePlayer::Setup(engine::ParticleSystem* sys) {
  particle = sys;
  Stop();
}

void ParticlePlayer::Stop() {
  if (particle) {
    particle->Stop();
    particle->gameObject().SetActive(false);
  }
  ignoreTimeScale = false;
}

void ParticlePlayer::Play(bool ignore) {
  // Stop clears ignoreTimeScale, so the new setting must be stored after it.
  Stop();
  ignoreTimeScale = ignore;
  if (!particle) return;
  particle->gameObject().SetActive(true);
  particle->Play();
}

void ParticlePlayer::Term() {
  if (!particle) return;
  particle->gameObject().Destroy();
  // With no particle left, later calls do nothing to it.
  particle = nullptr;
}

bool ParticlePlayer::IsAlive() const { return particle && particle->IsAlive(); }

void ParticlePlayer::Update(const engine::Time& time) {
  if (!particle || !ignoreTimeScale) return;
  // Unscaled time is used because scaled time barely advances here.
  if (time.timeScale < kStoppedTimeScale) particle->Simulate(static_cast<float>(time.unscaledDeltaTime));
}

}  // namespace gamelib
