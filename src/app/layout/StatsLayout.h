#pragma once

namespace engine {
class GameObject;
}
namespace concent {
class SceneStats;
}

namespace app::layout {

// The statistics screen over every screen but the dialog, hidden, and the button on the title screen
// (`title`, the title's root) that opens it.
concent::SceneStats& BuildStats(engine::GameObject& root, engine::GameObject& title);

}  // namespace app::layout
