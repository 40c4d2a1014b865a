#pragma once

namespace engine {
class GameObject;
}
namespace concent {
class SceneConfig;
}

namespace app::layout {

// The settings screen under `screens`, inactive: cards for the language tabs, the player's name, the two sound
// switches and the credits.
concent::SceneConfig& BuildConfig(engine::GameObject& screens);

}  // namespace app::layout
