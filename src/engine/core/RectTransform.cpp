/*
 * Turns anchors, size and pivot into a rectangle: the anchors span a base box, sizeDelta grows it,
 * and the result is laid out around the pivot point.
 */
#include "engine/core/RectTransform.h"

namespace engine {

RectF RectTransform::Resolve(const RectF& parent, Vec2 scale) const {
  float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
  float ay0 = parent.y + anchorMin.y * parent.h, ay1 = parent.y + anchorMax.y * parent.h;
  // Stretch(10) in a parent 200 wide at scale 1 gives 200 - 20 = 180.
  float w = (ax1 - ax0) + sizeDelta.x * scale.x;
  float h = (ay1 - ay0) + sizeDelta.y * scale.y;
  float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * scale.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * scale.y;
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace engine
