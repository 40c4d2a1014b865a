#pragma once

namespace engine {
class GameObject;
}
namespace concent {
class SceneGame;
}

namespace app::layout {

// The card game's screen: clock and score, the board with its card template and effects, banners, pause.
concent::SceneGame& BuildCards(engine::GameObject& screens);

}  // namespace app::layout
