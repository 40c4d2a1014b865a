/*
 * Turns float colour channels into SDL's bytes, clamping each to 0..1 before scaling and rounding:
 * 0.5 becomes 128.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace engine {

inline SDL_Color ToSdlColor(Color color) {
  auto byte = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
