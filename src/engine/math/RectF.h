#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Canvas rectangle, y grows downwards.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;

  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(RectF, RectF) = default;
};

}  // namespace engine
