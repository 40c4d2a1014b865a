#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/math/RectF.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/render/Picture.h"

namespace engine::test {

// A 540 x 1200 target: the canvas is drawn at half size with 120-pixel bars above and below.
constexpr int kTargetWidth = 540, kTargetHeight = 1200;
constexpr float kScale = 0.5f, kBar = 120;

inline std::uint32_t Rgba(int r, int g, int b, int a = 255) { return Picture::Pack(r, g, b, a); }
inline const std::uint32_t kBlack = Rgba(0, 0, 0);

// The target pixel that shows canvas point (x, y).
inline std::uint32_t CanvasPixel(const SoftwareCanvas& canvas, float x, float y) {
  return canvas.Pixel(static_cast<int>(x * kScale), static_cast<int>(kBar + y * kScale));
}

struct Bounds {
  int x0, y0, x1, y1;  // inclusive, target pixels
};

// The box around every pixel brighter than half grey inside `area` (target pixels, the whole target by
// default), or nothing when there is none.
inline std::optional<Bounds> LitBounds(const SoftwareCanvas& canvas, std::optional<Bounds> area = {}) {
  Bounds a = area.value_or(Bounds{0, 0, canvas.Width() - 1, canvas.Height() - 1});
  std::optional<Bounds> b;
  for (int y = a.y0; y <= a.y1; ++y) {
    for (int x = a.x0; x <= a.x1; ++x) {
      std::uint32_t p = canvas.Pixel(x, y);
      if (std::max({p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff}) < 128) continue;
      if (!b) b = Bounds{x, y, x, y};
      b = Bounds{std::min(b->x0, x), std::min(b->y0, y), std::max(b->x1, x), std::max(b->y1, y)};
    }
  }
  return b;
}

}  // namespace engine::test
