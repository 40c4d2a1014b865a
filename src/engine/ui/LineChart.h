#pragma once

#include <vector>

#include "engine/core/Graphic.h"

namespace engine {

// A line through a series of values, oldest on the left, over a baseline: the scale runs from zero (or the
// lowest value, when it is below zero) to the highest, so any count of points and any size of value fits.
// A single value is drawn as a dot in the middle; no values draw the baseline alone. Its colour is the line's.
class LineChart : public Graphic {
 public:
  std::vector<double> values;
  Color baseline = Color::Rgb(160, 172, 204);
  float thickness = 6;

  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;

  // Where each value is drawn inside `rect`.
  static std::vector<Vec2> Points(const std::vector<double>& values, const RectF& rect);
};

}  // namespace engine
