#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

// Places the active children in rows of `columns` cells, left to right and top to bottom, centred in the box.
class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 1;

  void Arrange();
  void Start() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
