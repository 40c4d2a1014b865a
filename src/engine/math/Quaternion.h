#pragma once

#include "engine/math/Vec3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  // Rotation in degrees about each axis, applied z, x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion AngleAxis(float deg, Vec3 axis);
  // Rotation that turns +z to `forward` keeping +y up.
  static Quaternion LookRotation(Vec3 forward);
  Quaternion operator*(const Quaternion& o) const;
  Vec3 Rotate(Vec3 v) const;
  Vec3 EulerAngles() const;
};

}  // namespace engine
