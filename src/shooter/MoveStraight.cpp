#include "shooter/MoveStraight.h"

#include "engine/core/GameObject.h"

namespace stg01 {

void MoveStraight::Update() { Transform().localPosition = Transform().localPosition + velocity * DeltaTime(); }

}  // namespace stg01
