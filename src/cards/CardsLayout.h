#pragma once

namespace engine {
class GameObject;
}

namespace concent {

class SceneGame;

// The card game's screen: clock and score, the board with its card template and effects, banners, pause.
SceneGame& BuildCards(engine::GameObject& screens);

}  // namespace concent
