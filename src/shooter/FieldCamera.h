#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace stg01 {

// How the ground plane is seen from above: x to the right, z up the screen, in canvas pixels per unit.
// The castle line z = 0 sits near the bottom of the canvas and the far spawn line z = 100 near the top.
class FieldCamera {
 public:
  static constexpr float kPixelsPerUnit = 12.5f;
  static constexpr engine::Vec2 kOrigin{540, 1560};  // canvas point of the field's (0, 0, 0)

  // Canvas offset of a step across the field (height is not seen).
  static engine::Vec2 Offset(engine::Vec3 delta) { return {delta.x * kPixelsPerUnit, -delta.z * kPixelsPerUnit}; }
  static engine::Vec2 ToCanvas(engine::Vec3 p) {
    engine::Vec2 o = Offset(p);
    return {kOrigin.x + o.x, kOrigin.y + o.y};
  }
};

}  // namespace stg01
