/*
 * Computes the icon's pixels from geometry alone. Paint takes a grid of sample points in each
 * pixel and maps them to the unit square, where Sample picks the colour from the tile, the discs
 * and the symbols. The samples are then averaged into RGBA bytes, which gives soft edges at any
 * size.
 */
#include "IconPainter.h"

#include <algorithm>
#include <cmath>

namespace icongen {

namespace {

constexpr int kSamples = 4;  // per axis

struct Button {
  float cx, cy;
  float r, g, b;
};

// The palette of the game's screens: a navy tile, the operators' own colours on their discs.
constexpr Button kButtons[] = {
    {0.30f, 0.30f, 72 / 255.f, 196 / 255.f, 120 / 255.f},   // plus
    {0.70f, 0.30f, 74 / 255.f, 144 / 255.f, 226 / 255.f},   // minus
    {0.30f, 0.70f, 250 / 255.f, 146 / 255.f, 52 / 255.f},   // times
    {0.70f, 0.70f, 168 / 255.f, 104 / 255.f, 230 / 255.f},  // divide
};
// The disc centres lie 0.4 apart and two radii make 0.34, so discs never overlap and Sample can
// stop at the first one hit.
constexpr float kDiscRadius = 0.17f;
constexpr float kBar = 0.028f;  // half thickness of a symbol's bar
constexpr float kArm = 0.095f;  // half length of a symbol's bar

// Tests a flat bar around the origin; callers swap the arguments to get an upright one.
bool InBar(float x, float y) { return std::fabs(x) <= kArm && std::fabs(y) <= kBar; }

}  // namespace

bool IconPainter::InRoundedSquare(float x, float y, float half, float radius) {
  float dx = std::max(std::fabs(x - 0.5f) - (half - radius), 0.0f);
  float dy = std::max(std::fabs(y - 0.5f) - (half - radius), 0.0f);
  return dx * dx + dy * dy <= radius * radius;
}

// x, y relative to the disc's centre.
bool IconPainter::InOperator(int index, float x, float y) {
  // The index is the position in kButtons, so the two orders must stay the same.
  switch (index) {
    case 0:
      return InBar(x, y) || InBar(y, x);
    case 1:
      return InBar(x, y);
    case 2: {
      // Turns the point by 45 degrees, so the plus test draws a cross. The factor is 1/√2, which
      // keeps lengths unchanged.
      float u = (x + y) * 0.70710678f, v = (x - y) * 0.70710678f;
      return InBar(u, v) || InBar(v, u);
    }
    default: {
      float dot = 0.055f, dotR = 0.03f;
      bool dots = x * x + (y - dot) * (y - dot) <= dotR * dotR || x * x + (y + dot) * (y + dot) <= dotR * dotR;
      // Scaling y thins the bar to a half height of 0.0175, clear of the dots, which begin at
      // 0.025.
      return InBar(x, y * 1.6f) || dots;
    }
  }
}

IconPainter::Rgba IconPainter::Sample(float x, float y) {
  if (!InRoundedSquare(x, y, 0.48f, 0.12f)) return {0, 0, 0, 0};
  // The tile darkens towards its bottom.
  Rgba c{0.16f - 0.06f * y, 0.20f - 0.07f * y, 0.35f - 0.10f * y, 1};
  for (int i = 0; i < 4; ++i) {
    const Button& b = kButtons[i];
    float dx = x - b.cx, dy = y - b.cy;
    if (dx * dx + dy * dy > kDiscRadius * kDiscRadius) continue;
    if (InOperator(i, dx, dy)) return {1, 1, 1, 1};
    return {b.r, b.g, b.b, 1};
  }
  return c;
}

std::vector<std::uint8_t> IconPainter::Paint() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_) * size_ * 4);
  for (int py = 0; py < size_; ++py) {
    for (int px = 0; px < size_; ++px) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgba s = Sample((px + (sx + 0.5f) / kSamples) / size_, (py + (sy + 0.5f) / kSamples) / size_);
          // Colours are weighted by alpha, so transparent samples don't darken the tile's edge.
          sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
        }
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(py) * size_ + px) * 4];
      float alpha = sum.a / (kSamples * kSamples);
      // Dividing by the summed alpha gives back the full colour: a pixel with 8 of 16 samples
      // inside keeps the tile's colour and gets alpha 128. The test avoids 0 / 0 outside the tile.
      auto channel = [&](float v) { return static_cast<std::uint8_t>(std::lround(sum.a > 0 ? v / sum.a * 255 : 0)); };
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  return pixels;
}

}  // namespace icongen
