#pragma once

#include "engine/math/Vec3.h"
#include "shooter/CharacterMove.h"

namespace stg01 {

// Straight along a fixed velocity, in units per second.
class MoveStraight : public CharacterMove {
 public:
  MoveStraight(engine::GameObject& transform, engine::Vec3 velocity) : CharacterMove(transform), velocity(velocity) {}

  engine::Vec3 velocity;

  void Update() override;
};

}  // namespace stg01
