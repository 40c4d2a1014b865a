#include "shooter/StagePick.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"

namespace stg01 {

void StagePick::Show(const std::vector<StageNumber>& stages, std::function<void(StageNumber)> picked) {
  auto* grid = m_grid.Get();
  if (!grid || !m_buttonTemplate) return;
  ClearButtons();
  m_picked = std::move(picked);
  for (size_t i = 0; i < stages.size(); ++i) {
    engine::Button& button = m_buttonTemplate(grid->gameObject(), "StageButtons" + std::to_string(i), stages[i].Name());
    button.firstFocus = i + 1 == stages.size();
    button.OnClickAsObservable()
        .Subscribe([this, stage = stages[i]](const engine::Unit&) {
          Hide();
          if (m_picked) m_picked(stage);
        })
        .AddTo(button.Owned());
  }
  FitCells(static_cast<int>(stages.size()));
  grid->Arrange();
  gameObject().SetActive(true);
}

void StagePick::Hide() { gameObject().SetActive(false); }

// Gone at the end of the frame, so switched off now: a pick shown again in this frame lays out only its own.
void StagePick::ClearButtons() {
  auto* grid = m_grid.Get();
  for (auto& child : grid->gameObject().Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

// A stage writer's long series still fits: the rows share the grid's height.
void StagePick::FitCells(int count) {
  auto* grid = m_grid.Get();
  if (m_cellHeight == 0) m_cellHeight = grid->cellSize.y;
  const int rows = (count + std::max(1, grid->columns) - 1) / std::max(1, grid->columns);
  const float height = grid->gameObject().rect.sizeDelta.y;
  const float fits = (height - static_cast<float>(rows - 1) * grid->spacing.y) / static_cast<float>(rows);
  grid->cellSize.y = std::clamp(fits, 1.0f, m_cellHeight);
}

}  // namespace stg01
