#include "puzzle/PuzzlePicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "puzzle/PaintedColor.h"

namespace slide {

namespace {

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

struct Cloud {
  float u, v, halfWidth, halfHeight;
};

// Spread so that every part of the sky of a 5 x 5 board holds a piece of one, each of another shape.
constexpr std::array<Cloud, 11> kClouds{{{0.09f, 0.07f, 0.08f, 0.025f},
                                         {0.31f, 0.05f, 0.11f, 0.03f},
                                         {0.52f, 0.13f, 0.07f, 0.02f},
                                         {0.86f, 0.08f, 0.1f, 0.035f},
                                         {0.17f, 0.25f, 0.09f, 0.022f},
                                         {0.43f, 0.31f, 0.06f, 0.018f},
                                         {0.93f, 0.27f, 0.05f, 0.02f},
                                         {0.04f, 0.36f, 0.05f, 0.015f},
                                         {0.67f, 0.21f, 0.09f, 0.024f},
                                         {0.3f, 0.16f, 0.05f, 0.014f},
                                         {0.75f, 0.33f, 0.04f, 0.012f}}};

Rgb WithClouds(float u, float v, Rgb sky) {
  for (const Cloud& c : kClouds) {
    const float du = (u - c.u) / c.halfWidth, dv = (v - c.v) / c.halfHeight;
    const float d = du * du + dv * dv;
    if (d < 1) sky = Mix(sky, {255, 214, 200}, std::min(1.0f, (1 - d) * 1.6f));
  }
  return sky;
}

// A sailing boat on the water left of the sun's reflection.
bool Boat(float u, float v, Rgb& out) {
  const float hullTop = 0.655f, hullBottom = 0.68f;
  if (v >= hullTop && v < hullBottom) {
    const float inset = (v - hullTop) / (hullBottom - hullTop) * 0.015f;
    if (u > 0.40f + inset && u < 0.50f - inset) {
      out = {60, 36, 30};
      return true;
    }
  }
  const float mastTop = 0.56f;
  if (v >= mastTop && v < hullTop && u > 0.452f && u < 0.46f) {
    out = {60, 36, 30};
    return true;
  }
  const float sailWidth = (v - mastTop) / (hullTop - mastTop) * 0.05f;
  if (v >= mastTop + 0.01f && v < hullTop - 0.008f && u > 0.452f - sailWidth && u <= 0.452f) {
    out = {246, 238, 226};
    return true;
  }
  return false;
}

// Light dashes of ripples, scattered unevenly so that no two stretches of water look alike.
Rgb WithRipples(float u, float v, Rgb lake) {
  constexpr float kCellU = 0.06f, kCellV = 0.022f;
  const int cu = static_cast<int>(u / kCellU), cv = static_cast<int>(v / kCellV);
  if (Hash(cu, cv) > 0.45f) return lake;
  const float fu = u / kCellU - static_cast<float>(cu), fv = v / kCellV - static_cast<float>(cv);
  const float start = Hash(cv, cu + 7) * 0.4f;
  if (fv > 0.4f && fv < 0.6f && fu > start && fu < start + 0.5f) return Mix(lake, {150, 180, 230}, 0.7f);
  return lake;
}

Rgb DetailedScene(float u, float v) {
  Rgb boat;
  if (Boat(u, v, boat)) return boat;
  const Rgb plain = Scene(u, v);
  const float horizon = 0.62f;
  const Rgb sky = Mix({52, 40, 120}, {255, 150, 90}, v / horizon);
  // Clouds only where the plain picture shows the open sky, not over the ridges or the sun.
  if (v < horizon) return plain.r == sky.r && plain.g == sky.g && plain.b == sky.b ? WithClouds(u, v, sky) : plain;
  return WithRipples(u, v, plain);
}

constexpr float kRiverTop = 0.8f;

// The skyline: buildings of hashed heights and widths along the river.
struct Building {
  bool inside = false;
  int index = 0;
  float left = 0, top = 0;
};

Building BuildingAt(float u, float v) {
  constexpr int kCount = 12;
  const int i = std::min(kCount - 1, static_cast<int>(u * kCount));
  const float top = 0.38f + Hash(i, 3) * 0.3f;
  return {v >= top && v < kRiverTop, i, static_cast<float>(i) / kCount, top};
}

Rgb Window(const Building& b, float u, float v) {
  const Rgb wall = Mix({38, 42, 70}, {58, 52, 92}, Hash(b.index, 5));
  constexpr float kPitchU = 0.0208f, kPitchV = 0.028f;
  const float fu = (u - b.left) / kPitchU, fv = (v - b.top) / kPitchV;
  const int wu = static_cast<int>(fu), wv = static_cast<int>(fv);
  const bool inWindow = fu - static_cast<float>(wu) > 0.3f && fv - static_cast<float>(wv) > 0.35f && wv >= 1;
  if (!inWindow || Hash(b.index * 31 + wu, wv) > 0.55f) return wall;
  return Mix({255, 214, 120}, {255, 240, 180}, Hash(wu, wv + b.index));
}

Rgb NightSky(float u, float v) {
  Rgb sky = Mix({10, 14, 40}, {70, 40, 110}, v / kRiverTop);
  const float mu = u - 0.78f, mv = v - 0.16f;
  const float moon = std::sqrt(mu * mu + mv * mv);
  if (moon < 0.075f) {
    // A crescent: the disc with a smaller dark one cut from its side.
    const float cu = u - 0.75f, cv = v - 0.145f;
    return std::sqrt(cu * cu + cv * cv) < 0.06f ? sky : Rgb{250, 246, 220};
  }
  constexpr float kStarCell = 0.035f;
  const int su = static_cast<int>(u / kStarCell), sv = static_cast<int>(v / kStarCell);
  const float h = Hash(su + 101, sv);
  if (h < 0.4f) {
    const float du = u / kStarCell - static_cast<float>(su) - 0.2f - Hash(su, sv + 9) * 0.6f;
    const float dv = v / kStarCell - static_cast<float>(sv) - 0.2f - Hash(sv, su + 4) * 0.6f;
    const float r = 0.06f + h * 0.25f;
    if (du * du + dv * dv < r * r) return {255, 250, 230};
  }
  return sky;
}

// The river mirrors the lit windows above it as wavering dashes.
Rgb River(float u, float v) {
  const Rgb water = Mix({20, 28, 60}, {8, 10, 30}, (v - kRiverTop) / (1 - kRiverTop));
  constexpr float kRow = 0.018f;
  const int row = static_cast<int>((v - kRiverTop) / kRow);
  const float shift = (Hash(row, 17) - 0.5f) * 0.02f;
  const Building above = BuildingAt(std::clamp(u + shift, 0.0f, 0.999f), kRiverTop - 0.01f);
  if (row % 2 == 0 && Hash(above.index, row) < 0.5f) return Mix(water, {255, 214, 120}, 0.55f);
  return water;
}

Rgb NightScene(float u, float v) {
  if (v >= kRiverTop) return River(u, v);
  const Building b = BuildingAt(u, v);
  return b.inside ? Window(b, u, v) : NightSky(u, v);
}

}  // namespace

engine::PicturePtr PaintPuzzlePicture(int size) { return Paint(size, "puzzle picture", Scene); }
engine::PicturePtr PaintDetailedLake(int size) { return Paint(size, "puzzle lake", DetailedScene); }
engine::PicturePtr PaintNightTown(int size) { return Paint(size, "puzzle night town", NightScene); }

}  // namespace slide
