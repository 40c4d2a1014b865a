#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace stg01 {

class SceneGameShooter;

// The shooter's screen: the field seen from above, the castle, gauge and norma labels, pause, the
// explosion-range switch showing the shape in use, the result with its hits, kills and retry, and the on-screen
// error console.
// A stage file, when given, is played instead of the stage's own script.
SceneGameShooter& BuildShooter(engine::GameObject& screens, const std::string& stageFile);

}  // namespace stg01
