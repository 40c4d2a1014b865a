#pragma once

#include "engine/math/Vec3.h"
#include "shooter/CharacterMove.h"

namespace stg01 {

// Weaves across a point that moves straight ahead: sideways by sinWidth × sin(sinVal).
class MoveStraightWithSinCurve : public CharacterMove {
 public:
  MoveStraightWithSinCurve(engine::GameObject& transform, float moveSpeed, float sinWidth);

  float speed;
  float sinWidth;
  float sinVal = 0;  // degrees, kept within 0..360
  float sinSpeed;    // degrees per second
  engine::Vec3 pos;  // the point moving straight
  engine::Vec3 velocity;

  void Update() override;
};

}  // namespace stg01
