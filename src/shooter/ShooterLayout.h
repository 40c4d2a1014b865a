#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace stg01 {

class SceneGameShooter;

// The shooter's screen: the field seen from above, the castle, gauge and norma labels, the stage in play, pause,
// the explosion-range switch showing the shape in use, the pick of a stage at the start, the result with its hits,
// kills, retry and the next stage, and the on-screen error console. `stage`, when given, is a stage writer's
// script played instead of the stage's own, or a folder of them played as the stages.
SceneGameShooter& BuildShooter(engine::GameObject& screens, const std::string& stage);

}  // namespace stg01
