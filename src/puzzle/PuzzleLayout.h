#pragma once

namespace engine {
class GameObject;
}

namespace slide {

class SceneGamePuzzle;

// The slide puzzle screen, inactive, under `screens`; registers its picture with the resources.
SceneGamePuzzle& BuildPuzzle(engine::GameObject& screens);

}  // namespace slide
