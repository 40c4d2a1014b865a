#pragma once

namespace engine {
class GameObject;
}

namespace slide {

class SceneGamePuzzle;

// The slide puzzle screen, inactive, under `screens`; registers its picture with the resources.
SceneGamePuzzle& BuildPuzzle(engine::GameObject& screens);
// The puzzle's own choices on the mode-select screen `screen`: a card of the board's sides and one of the faces,
// `height` tall, the first one's top edge at `top` and the next one `step` below.
engine::GameObject& BuildPuzzleSetup(engine::GameObject& screen, float top, float step, float height);

}  // namespace slide
