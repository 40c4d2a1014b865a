#pragma once

namespace engine {
class GameObject;
}
namespace stg01 {
class SceneGameShooter;
}

namespace app::layout {

// The shooter's screen: the field seen from above, the castle, gauge and norma labels, pause, the
// explosion-range switch, the result with retry, and the on-screen error console.
stg01::SceneGameShooter& BuildShooter(engine::GameObject& screens);

}  // namespace app::layout
