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
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // From `from` towards `to` along the shorter arc by the fraction t (0..1).
  static Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
  // From `from` towards `to` by at most maxDegrees; `to` itself once it is that close.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  Quaternion operator*(const Quaternion& o) const;
  Vec3 Rotate(Vec3 v) const;
  Vec3 EulerAngles() const;
};

}  // namespace engine
