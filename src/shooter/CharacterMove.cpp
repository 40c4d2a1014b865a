#include "shooter/CharacterMove.h"

#include "engine/runtime/Engine.h"

namespace stg01 {

float CharacterMove::DeltaTime() { return static_cast<float>(engine::Engine::Current().time().deltaTime); }

}  // namespace stg01
