#pragma once

#include "shooter/CharacterMove.h"

namespace stg01 {

// Straight ahead along the transform's own forward direction.
class MoveStraightToFoward : public CharacterMove {
 public:
  MoveStraightToFoward(engine::GameObject& transform, float magnitude)
      : CharacterMove(transform), magnitude(magnitude) {}

  float magnitude;  // units per second

  void Update() override { StepForward(); }

 protected:
  void StepForward();
};

}  // namespace stg01
