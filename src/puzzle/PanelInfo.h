#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "puzzle/PazzlePiece.h"

namespace slide {

enum class PanelState { EMPTY = 0, EXSIST = 1 };

// One cell of the board.
struct PanelInfo {
  PanelInfo() = default;
  PanelInfo(int index, int x, int y) : Index(index), cellPos{static_cast<float>(x), static_cast<float>(y)} {}

  int Index = 0;
  engine::Ref<PazzlePiece> piece;
  // Where a piece in this cell sits, as an anchored position.
  engine::Vec2 pos{0, 0};
  engine::Vec2 cellPos{0, 0};
};

}  // namespace slide
