#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shooter/StageNumber.h"

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
}  // namespace engine

namespace stg01 {

// The shooter's start when the player has reached more than one stage: a button for each stage reached, the
// furthest focused first, so Enter plays it and the arrows or Tab pick another.
class StagePick : public engine::Component {
 public:
  // Set by the layout: the grid the buttons go in, and how one looks.
  engine::Ref<engine::GridLayoutGroup> m_grid;
  std::function<engine::Button&(engine::GameObject& grid, const std::string& name, const std::string& text)>
      m_buttonTemplate;

  // Shows a button for each stage, `StageButtons0` up; `picked` hears the one tapped, and the pick hides.
  void Show(const std::vector<StageNumber>& stages, std::function<void(StageNumber)> picked);
  void Hide();

 private:
  void ClearButtons();
  void FitCells(int count);

  std::function<void(StageNumber)> m_picked;
  float m_cellHeight = 0;  // the layout's, which many stages shrink to fit the grid
};

}  // namespace stg01
