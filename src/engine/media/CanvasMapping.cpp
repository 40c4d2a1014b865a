#include "engine/media/CanvasMapping.h"

#include <algorithm>

namespace engine {

CanvasMapping::CanvasMapping(int targetWidth, int targetHeight)
    : targetWidth_(targetWidth), targetHeight_(targetHeight) {
  scale_ = std::min(targetWidth / kCanvasWidth, targetHeight / kCanvasHeight);
  offset_ = {(targetWidth - kCanvasWidth * scale_) / 2, (targetHeight - kCanvasHeight * scale_) / 2};
}

RectF CanvasMapping::ToTarget(const RectF& canvas) const {
  Vec2 corner = ToTarget(Vec2{canvas.x, canvas.y});
  return {corner.x, corner.y, canvas.w * scale_, canvas.h * scale_};
}

Vec2 CanvasMapping::ToCanvas(Vec2 target) const {
  // A target of no size has no canvas on it; keep the point rather than divide by zero.
  if (scale_ <= 0) return target;
  return {(target.x - offset_.x) / scale_, (target.y - offset_.y) / scale_};
}

}  // namespace engine
