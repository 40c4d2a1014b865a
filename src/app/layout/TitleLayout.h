#pragma once

namespace engine {
class GameObject;
}
namespace game {
class SceneTitle;
}

namespace app::layout {

// The title screen under `screens`, inactive: the game's name over its four operator discs, a tap area with
// a blinking label, and a privacy button above the tap area,
// on the right of the room the statistics button takes on the left.
game::SceneTitle& BuildTitle(engine::GameObject& screens);

}  // namespace app::layout
