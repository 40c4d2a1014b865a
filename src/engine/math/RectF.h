#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace engine {

// Canvas rectangle, y grows downwards.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;

  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // Edges count, so a box of no size still meets the rectangle it sits in.
  bool Overlaps(const RectF& o) const { return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h; }
  RectF Intersect(const RectF& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    return {l, t, std::max(0.f, std::min(x + w, o.x + o.w) - l), std::max(0.f, std::min(y + h, o.y + o.h) - t)};
  }
  friend bool operator==(RectF, RectF) = default;
};

}  // namespace engine
