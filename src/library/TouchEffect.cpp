/*
 * Starts the inherited player with automatic removal on; without a particle system the object is
 * destroyed at once.
 */
#include "library/TouchEffect.h"

#include "engine/core/GameObject.h"

namespace gamelib {

void TouchEffect::Start() {
  auto* sys = gameObject().GetComponent<engine::ParticleSystem>();
  if (!sys) {
    gameObject().Destroy();
    return;
  }
  Setup(sys, true);
  StartParticle(false);
}

}  // namespace gamelib
