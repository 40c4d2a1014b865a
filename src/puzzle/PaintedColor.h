#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"

namespace slide {

// A colour of the painted pictures, 0..255 a channel.
struct Rgb {
  float r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A number in 0..1 that looks random but is always the same for the same pair: where the stars, windows and
// ripples of a picture go.
float Hash(int a, int b);

// A square picture `size` pixels on a side, each pixel the colour `scene` gives at its centre (u, v: 0..1 from
// the top-left corner).
engine::PicturePtr Paint(int size, std::string name, const std::function<Rgb(float u, float v)>& scene);

}  // namespace slide
