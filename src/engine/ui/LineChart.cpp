/*
 * Turns a series of values into points inside the box and draws them as separate thick segments
 * over a baseline. Points does all the scaling and touches no renderer, and Draw only joins what
 * it returns, so positions can be had without drawing.
 */
#include "engine/ui/LineChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A segment as two triangles, `width` across.
void Segment(Renderer& renderer, Vec2 a, Vec2 b, float width, Color color) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Two equal points have no direction, and the division below would be by zero.
  if (length <= 0) return;
  // The segment's normal, scaled to half the width, so the quad reaches equally far to both sides.
  const Vec2 side{-dy / length * width / 2, dx / length * width / 2};
  const Vec2 a1{a.x + side.x, a.y + side.y}, a2{a.x - side.x, a.y - side.y};
  const Vec2 b1{b.x + side.x, b.y + side.y}, b2{b.x - side.x, b.y - side.y};
  const std::array<Vertex, 6> quad{{{a1, color}, {a2, color}, {b1, color}, {b1, color}, {a2, color}, {b2, color}}};
  renderer.FillTriangles(quad);
}

}  // namespace

std::vector<Vec2> LineChart::Points(const std::vector<double>& values, const RectF& rect) {
  std::vector<Vec2> points;
  if (values.empty()) return points;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const double bottom = std::min(0.0, *low);
  const double span = *high - bottom;
  const double step = values.size() > 1 ? rect.w / static_cast<double>(values.size() - 1) : 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // For -5, 0 and 15 the bottom is -5 and the span 20, giving shares 0, 0.25 and 1. When every
    // value is zero the span is zero and the points lie on the bottom edge.
    const double share = span > 0 ? (values[i] - bottom) / span : 0;
    const double x = values.size() > 1 ? rect.x + step * static_cast<double>(i) : rect.x + rect.w / 2;
    points.push_back({static_cast<float>(x), static_cast<float>(rect.y + rect.h - share * rect.h)});
  }
  return points;
}

void LineChart::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Color line = DrawColor(alpha);
  Color base = baseline;
  base.a *= alpha;
  // Half as thick as the line and centred on the box's bottom edge.
  renderer.FillRect({rect.x, rect.y + rect.h - thickness / 4, rect.w, thickness / 2}, base);
  const std::vector<Vec2> points = Points(values, rect);
  for (std::size_t i = 1; i < points.size(); ++i) Segment(renderer, points[i - 1], points[i], thickness, line);
  // Dots where the points are few enough to tell apart.
  if (points.size() <= 50)
    for (const Vec2& p : points) renderer.FillCircle(p, thickness, line);
}

}  // namespace engine
