#pragma once

#include "engine/core/Component.h"
#include "frame/ui/TabSelector.h"
#include "puzzle/PuzzleChoice.h"

namespace game {
class ToggleButton;
}

namespace slide {

// The puzzle's own choices on the mode-select screen, shown while the puzzle is picked: the board's side and the
// face on its pieces. It loads the stored choice into the run when it is built, and stores every change.
class PuzzleSetup : public engine::Component {
 public:
  // Set by the layout: a tab per side from 3 on, and one per face.
  game::TabSelector m_side;
  game::TabSelector m_face;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTab(game::ToggleButton& tab, int PuzzleChoice::*field, int first);

  bool m_listening = false;
};

}  // namespace slide
