#include "engine/media/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void RoundedRectMesh::Build(const RectF& r, float radius, SDL_Color color) {
  vertices_.clear();
  indices_.clear();
  color_ = color;
  radius = std::min({radius, r.w / 2, r.h / 2});
  // Enough points that a chord never strays much more than a tenth of a pixel from the arc.
  const int steps = std::clamp(static_cast<int>(std::sqrt(radius) * 2), 2, 32);
  // The straight parts' lengths are added, not subtracted from the far side, so a circle's four corners
  // share one centre exactly and no seam opens between them.
  const float left = r.x + radius, right = left + (r.w - 2 * radius);
  const float top = r.y + radius, bottom = top + (r.h - 2 * radius);
  // Clockwise on screen from the bottom right, as the angle grows with y down; each arc ends on an exact
  // axis point, shared with the straight part beside it.
  const float centreX[4] = {right, left, left, right};
  const float centreY[4] = {bottom, bottom, top, top};
  constexpr float kAxisX[5] = {1, 0, -1, 0, 1}, kAxisY[5] = {0, 1, 0, -1, 0};
  int centre[4], first[4], last[4];
  for (int corner = 0; corner < 4; ++corner) {
    const float cx = centreX[corner], cy = centreY[corner];
    centre[corner] = Add(cx, cy);
    first[corner] = Add(cx + kAxisX[corner] * radius, cy + kAxisY[corner] * radius);
    for (int i = 1; i <= steps; ++i) {
      const float angle = static_cast<float>(std::numbers::pi / 2 * (corner + static_cast<double>(i) / steps));
      const int at = i == steps ? Add(cx + kAxisX[corner + 1] * radius, cy + kAxisY[corner + 1] * radius)
                                : Add(cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
      indices_.insert(indices_.end(), {centre[corner], at - 1, at});
    }
    last[corner] = static_cast<int>(vertices_.size()) - 1;
  }
  if (right > left) AddQuad(last[2], first[3], last[0], first[1]);
  if (bottom > top) {
    AddQuad(first[2], centre[2], centre[1], last[1]);
    AddQuad(centre[3], last[3], first[0], centre[0]);
  }
}

int RoundedRectMesh::Add(float x, float y) {
  vertices_.push_back(SDL_Vertex{{x, y}, color_, {0, 0}});
  return static_cast<int>(vertices_.size()) - 1;
}

void RoundedRectMesh::AddQuad(int topLeft, int topRight, int bottomRight, int bottomLeft) {
  indices_.insert(indices_.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

}  // namespace engine
