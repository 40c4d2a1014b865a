/*
 * Advances the local position along the current Forward(), so turning the object bends its path.
 */
#include "shooter/MoveStraightToFoward.h"

#include "engine/core/GameObject.h"

namespace stg01 {

void MoveStraightToFoward::StepForward() {
  engine::GameObject& t = Transform();
  t.SetLocalPosition(t.LocalPosition() + t.Forward() * (magnitude * DeltaTime()));
}

}  // namespace stg01
