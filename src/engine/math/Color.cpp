/*
 * Splits the hue circle into six sectors and blends the channels within the one hit.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

Color Color::FromHsv(float h, float s, float v, float a) {
  float hh = (h - std::floor(h)) * 6.0f;
  if (h >= 1.0f && hh == 0.0f) hh = 0.0f;  // hue 1.0 is red again
  // A tiny negative h can round to a full turn, hh = 6, which % 6 takes back to sector 0.
  int sector = static_cast<int>(hh) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, a};
    case 1:
      return {q, v, p, a};
    case 2:
      return {p, v, t, a};
    case 3:
      return {p, q, v, a};
    case 4:
      return {t, p, v, a};
    default:
      return {v, p, q, a};
  }
}

}  // namespace engine
