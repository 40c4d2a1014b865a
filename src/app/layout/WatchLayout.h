#pragma once

#include <memory>

namespace engine {
class GameObject;
}
namespace concent {
class SceneStats;
}

namespace app {
class ReplayWatch;
}

namespace app::layout {

class GameSlot;

// The mark of a replay over the game's screen (its pause and leave buttons) and its notice, hidden until a
// replay plays; the statistics screen's watch button plays one.
ReplayWatch& BuildReplayWatch(engine::GameObject& root, concent::SceneStats& stats, std::shared_ptr<GameSlot> slot);

}  // namespace app::layout
