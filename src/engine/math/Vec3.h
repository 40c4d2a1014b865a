/*
 * Plain 3D value with componentwise arithmetic, exact comparison, length and direction.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing, so
    // callers may get length 0.
    return l > 1e-6f ? *this * (1.0f / l) : Vec3{};
  }
};

}  // namespace engine
