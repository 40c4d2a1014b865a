#pragma once

namespace engine {
class GameObject;
}
namespace slide {
class SceneGamePuzzle;
}

namespace app::layout {

// The slide puzzle screen, inactive, under `screens`; registers its picture with the resources.
slide::SceneGamePuzzle& BuildPuzzle(engine::GameObject& screens);

}  // namespace app::layout
