#pragma once

#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

// Where a UI object sits inside its parent's rectangle. Anchors and pivot are fractions of the parent
// (0,0 top-left; 1,1 bottom-right); the position offsets the pivot from the anchor point in canvas pixels.
struct RectTransform {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};

  // A fixed-size box whose pivot sits `pos` away from the anchor point `anchor` of the parent.
  static RectTransform Box(Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return {anchor, anchor, pivot, pos, size};
  }
  // Fills the parent, inset by `inset` on every side.
  static RectTransform Stretch(float inset = 0) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
  }

  // The rectangle inside `parent`, offsets multiplied by `scale` (the parents' accumulated scale).
  RectF Resolve(const RectF& parent, Vec2 scale) const;
};

}  // namespace engine
