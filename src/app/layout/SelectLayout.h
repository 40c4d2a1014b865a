#pragma once

namespace engine {
class GameObject;
}
namespace game {
class SceneSelect;
}

namespace app::layout {

// The mode-select screen under `screens`, inactive: two tab groups on cards and a start button.
game::SceneSelect& BuildSelect(engine::GameObject& screens);

}  // namespace app::layout
