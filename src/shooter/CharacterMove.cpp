/*
 * Reads the frame time from the engine of the moved object's world, looked up anew on each call.
 */
#include "shooter/CharacterMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace stg01 {

const engine::Time& CharacterMove::Clock() const { return Transform().world().engine().time(); }

float CharacterMove::DeltaTime() const { return static_cast<float>(Clock().deltaTime); }

}  // namespace stg01
