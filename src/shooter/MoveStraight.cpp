/*
 * Adds velocity times DeltaTime() to the local position, whatever the object's rotation.
 */
#include "shooter/MoveStraight.h"

#include "engine/core/GameObject.h"

namespace stg01 {

void MoveStraight::Update() { Transform().SetLocalPosition(Transform().LocalPosition() + velocity * DeltaTime()); }

}  // namespace stg01
