#include "puzzle/PuzzlePicture.h"

#include <algorithm>
#include <cmath>

namespace slide {

namespace {

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The colour at (u, v), both 0..1 from the top-left corner.
Rgb Scene(float u, float v) {
  const float horizon = 0.62f;
  const Rgb skyTop{52, 40, 120}, skyLow{255, 150, 90}, water{30, 60, 110};
  float sunDx = u - 0.68f, sunDy = v - 0.42f;
  float sun = std::sqrt(sunDx * sunDx + sunDy * sunDy);
  // Two mountain ridges: far (violet) and near (dark green).
  float far = horizon - 0.22f * std::max(0.0f, 1 - std::abs(u - 0.3f) * 2.6f);
  float near = horizon - 0.14f * std::max(0.0f, 1 - std::abs(u - 0.85f) * 3.2f);
  if (v < horizon) {
    if (v > near) return {36, 84, 60};
    if (v > far) return {96, 70, 140};
    if (sun < 0.11f) return {255, 226, 120};
    Rgb sky = Mix(skyTop, skyLow, v / horizon);
    return sun < 0.16f ? Mix({255, 200, 110}, sky, (sun - 0.11f) / 0.05f) : sky;
  }
  float depth = (v - horizon) / (1 - horizon);
  // The sun's reflection: broken stripes on the water.
  bool glint = std::abs(u - 0.68f) < 0.09f * (1 - depth * 0.5f) && static_cast<int>(depth * 22) % 2 == 0;
  if (glint) return {250, 196, 110};
  Rgb lake = Mix({70, 90, 150}, water, depth);
  // A jetty in the front left.
  if (u > 0.12f && u < 0.2f && depth > 0.35f) return {120, 80, 48};
  return lake;
}

}  // namespace

engine::PicturePtr PaintPuzzlePicture(int size) {
  auto picture = std::make_shared<engine::Picture>(size, size, "puzzle picture");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgb c = Scene((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
      picture->Set(x, y,
                   engine::Picture::Pack(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), 255));
    }
  picture->MarkChanged();
  return picture;
}

}  // namespace slide
