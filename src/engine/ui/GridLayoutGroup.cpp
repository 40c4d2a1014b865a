/*
 * Centres the shown children as a grid of equal cells by overwriting each one's anchors, pivot,
 * size and position, so values set elsewhere last only until the next pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Runs every frame, so it counts the shown cells and walks them again rather than gathering them.
void GridLayoutGroup::Arrange() {
  const auto& children = gameObject().Children();
  const auto shown = std::ranges::count_if(children, [](const auto& c) { return c->ActiveSelf(); });
  if (shown == 0) return;
  int cols = std::max(1, std::min(columns, static_cast<int>(shown)));
  // Rounds up so that a part-filled last row counts: 5 shown cells in 2 columns give (5 + 1) / 2 =
  // 3 rows.
  int rows = (static_cast<int>(shown) + cols - 1) / cols;
  float totalW = cols * cellSize.x + (cols - 1) * spacing.x;
  float totalH = rows * cellSize.y + (rows - 1) * spacing.y;
  int col = 0, row = 0;
  for (const auto& cell : children) {
    if (!cell->ActiveSelf()) continue;
    RectTransform& r = cell->rect;
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = cellSize;
    // The centre of the first cell plus whole strides: 3 columns 100 wide with spacing 10 make
    // totalW 320, so x runs -110, 0, 110.
    r.anchoredPosition = {-totalW / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x),
                          -totalH / 2 + cellSize.y / 2 + row * (cellSize.y + spacing.y)};
    if (++col == cols) {
      col = 0;
      ++row;
    }
  }
}

}  // namespace engine
