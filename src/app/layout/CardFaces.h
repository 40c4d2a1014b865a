#pragma once

namespace engine {
class Resources;
}

namespace app::layout {

// Draws the twenty card faces and registers them as "card/card00" … "card/card19".
void RegisterCardFaces(engine::Resources& resources);

}  // namespace app::layout
