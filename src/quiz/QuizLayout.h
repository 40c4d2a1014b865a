#pragma once

namespace engine {
class GameObject;
}

namespace numbrook {

class SceneGameNumbrook;

// The quiz screen: clock and score at the top, the question card, the four operator buttons, the round's
// effects and banners, the pause overlay and the result panel. Starts hidden.
SceneGameNumbrook& BuildQuiz(engine::GameObject& screens);

}  // namespace numbrook
