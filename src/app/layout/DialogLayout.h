#pragma once

namespace engine {
class GameObject;
}

namespace app::layout {

// The shared dialog: a dimmed full-screen background and a rounded window with the message and its buttons.
void BuildDialog(engine::GameObject& parent);

}  // namespace app::layout
