#pragma once

#include <vector>

#include "engine/core/Graphic.h"

namespace engine {

// Bars side by side in equal slots, each filled from the bottom to its share (0 to 1) of the height over a
// track of the full height. A bar without a colour of its own takes the chart's.
class BarChart : public Graphic {
 public:
  std::vector<float> shares;
  std::vector<Color> colors;
  Color track = Color::Rgb(24, 32, 56);
  float gap = 40;

  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;

  // The full-height slot of bar `index` of `count` inside `rect`.
  static RectF Slot(const RectF& rect, std::size_t index, std::size_t count, float gap);
};

}  // namespace engine
