#pragma once

#include "library/ParticlePlayerBehaviour.h"

namespace gamelib {

// Plays the particle system on its own object once and removes the object when the particles have died.
class TouchEffect : public ParticlePlayerBehaviour {
 public:
  void Start() override;
};

}  // namespace gamelib
