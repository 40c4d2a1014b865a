#pragma once

#include "engine/math/Quaternion.h"
#include "library/State.h"
#include "shooter/MoveStraightToFoward.h"

namespace stg01 {

// Ahead for returnTime seconds, a one-second turn to face back, then ahead in the new direction.
class MoveStraightOftenReturn : public MoveStraightToFoward {
 public:
  MoveStraightOftenReturn(engine::GameObject& transform, float magnitude, float returnTime)
      : MoveStraightToFoward(transform, magnitude), returnTime(returnTime) {}

  gamelib::State<int> step;
  float returnTime;
  engine::Quaternion lookTarget;

  void Update() override;
};

}  // namespace stg01
