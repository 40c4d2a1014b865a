#pragma once

namespace engine {
class GameObject;
}
namespace game {
class SceneSelect;
}

namespace app::layout {

// The quiz's practice row on the mode-select screen, in the note's place, with their controller; built before
// the start button, which follows it for the keyboard.
void BuildPracticeRow(engine::GameObject& selectRoot, game::SceneSelect& scene, float rowTop);
// The panel of the set-up (hidden), over everything else of the screen: built last.
void BuildPracticePanel(engine::GameObject& selectRoot, game::SceneSelect& scene);

}  // namespace app::layout
