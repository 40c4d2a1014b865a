/*
 * Integer arithmetic that picks a 9:16 window for a display area, lowers the resize limit on small
 * displays and centres the framed window.
 */
#include "engine/sdl/WindowSize.h"

#include <algorithm>

#include "engine/media/CanvasMapping.h"

namespace engine {

WindowSize WindowSize::FitCanvas(int areaWidth, int areaHeight) {
  // Integer arithmetic so that the shape is exact: width / height == 1080 / 1920 == 9 / 16.
  constexpr int kShapeWidth = 9, kShapeHeight = 16;
  static_assert(CanvasMapping::kCanvasWidth * kShapeHeight == CanvasMapping::kCanvasHeight * kShapeWidth);
  // The tighter side decides: an area of 1920 by 1040 gives min(213, 65) = 65 units, so 585 by
  // 1040.
  int units = std::min(areaWidth / kShapeWidth, areaHeight / kShapeHeight);
  WindowSize fitted{units * kShapeWidth, units * kShapeHeight};
  // Testing the width alone is enough: both sides share the unit count, and the minimum is 30
  // units.
  if (fitted.width < kMinimumWidth) return {kMinimumWidth, kMinimumHeight};
  return fitted;
}

WindowSize WindowSize::Minimum(WindowSize fitted) {
  return {std::min(kMinimumWidth, fitted.width), std::min(kMinimumHeight, fitted.height)};
}

WindowSize::Position WindowSize::CentredIn(Area area, Borders borders) const {
  const int outerWidth = width + borders.left + borders.right;
  const int outerHeight = height + borders.top + borders.bottom;
  return {area.x + borders.left + std::max(0, (area.width - outerWidth) / 2),
          area.y + borders.top + std::max(0, (area.height - outerHeight) / 2)};
}

}  // namespace engine
