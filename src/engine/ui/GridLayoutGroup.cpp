#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void GridLayoutGroup::Arrange() {
  std::vector<GameObject*> cells;
  for (auto& c : gameObject().Children())
    if (c->ActiveSelf()) cells.push_back(c.get());
  if (cells.empty()) return;
  int cols = std::max(1, std::min(columns, static_cast<int>(cells.size())));
  int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  float totalW = cols * cellSize.x + (cols - 1) * spacing.x;
  float totalH = rows * cellSize.y + (rows - 1) * spacing.y;
  for (size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    RectTransform& r = cells[i]->rect;
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = cellSize;
    r.anchoredPosition = {-totalW / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x),
                          -totalH / 2 + cellSize.y / 2 + row * (cellSize.y + spacing.y)};
  }
}

}  // namespace engine
