#include "shooter/MoveStraightToFoward.h"

#include "engine/core/GameObject.h"

namespace stg01 {

void MoveStraightToFoward::StepForward() {
  engine::GameObject& t = Transform();
  t.localPosition = t.localPosition + t.Forward() * (magnitude * DeltaTime());
}

}  // namespace stg01
