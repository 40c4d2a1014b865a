/*
 * Gathers particle systems into a list of players and passes each call on to all of them in list
 * order.
 */
#include "library/ParticlePlayerMulti.h"

namespace gamelib {

void ParticlePlayerMulti::Setup(engine::GameObject* obj) {
  if (!obj) return;
  Obj = obj;
  Setup(engine::ParticleSystem::InTree(*obj));
}

void ParticlePlayerMulti::Setup(std::span<engine::ParticleSystem* const> particles) {
  for (engine::ParticleSystem* s : particles) players.emplace_back(s);
}

void ParticlePlayerMulti::Play(bool ignoreTimeScale) {
  for (auto& p : players) p.Play(ignoreTimeScale);
}

void ParticlePlayerMulti::Stop() {
  for (auto& p : players) p.Stop();
}

// The players stay in the list without a particle, so later calls have nothing to drive.
void ParticlePlayerMulti::Term() {
  for (auto& p : players) p.Term();
}

void ParticlePlayerMulti::Update(const engine::Time& time) {
  for (auto& p : players) p.Update(time);
}

}  // namespace gamelib
