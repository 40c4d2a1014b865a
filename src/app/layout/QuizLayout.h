#pragma once

namespace engine {
class GameObject;
}
namespace numbrook {
class SceneGameNumbrook;
}

namespace app::layout {

// The quiz screen: clock and score at the top, the question card, the four operator buttons, the round's
// effects and banners, the pause overlay and the result panel. Starts hidden.
numbrook::SceneGameNumbrook& BuildQuiz(engine::GameObject& screens);

}  // namespace app::layout
