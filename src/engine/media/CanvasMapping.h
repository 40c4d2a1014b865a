#pragma once

#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

// Fits the 1080 x 1920 canvas into a target of any size: uniform scale, centred, bars on the long side.
class CanvasMapping {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  CanvasMapping() = default;
  CanvasMapping(int targetWidth, int targetHeight);

  float Scale() const { return scale_; }
  Vec2 ToTarget(Vec2 canvas) const { return {offset_.x + canvas.x * scale_, offset_.y + canvas.y * scale_}; }
  RectF ToTarget(const RectF& canvas) const;
  Vec2 ToCanvas(Vec2 target) const;
  // Where the canvas lies on the target.
  RectF CanvasArea() const { return ToTarget(RectF{0, 0, kCanvasWidth, kCanvasHeight}); }
  int TargetWidth() const { return targetWidth_; }
  int TargetHeight() const { return targetHeight_; }

 private:
  int targetWidth_ = 0, targetHeight_ = 0;
  float scale_ = 1;
  Vec2 offset_;
};

}  // namespace engine
