#pragma once

namespace engine {
class GameObject;
}
namespace game {
class OverlayUI;
}

namespace app::layout {

// The back button and the footer bar above every screen.
game::OverlayUI& BuildOverlay(engine::GameObject& root);

}  // namespace app::layout
