/*
 * Builds, combines and compares rotations as unit quaternions, taking and giving angles in
 * degrees. Euler and LookRotation come down to products of AngleAxis turns, and RotateTowards
 * measures with Angle, then steps with Slerp. A product applies its right-hand factor first.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
}

Quaternion Quaternion::AngleAxis(float deg, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = deg * kDeg * 0.5f, s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::LookRotation(Vec3 forward) {
  Vec3 f = forward.Normalized();
  float yaw = std::atan2(f.x, f.z) / kDeg;
  // A positive turn about x takes +z towards -y, so looking up needs a negative pitch.
  float pitch = -std::asin(f.y) / kDeg;
  return Euler(pitch, yaw, 0);
}

namespace {
float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
}  // namespace

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence fabs; fmin keeps rounding from pushing d past 1, where
  // acos gives NaN. A quarter turn from identity has d = 0.7071, half angle 45, result 90.
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) / kDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& from, const Quaternion& to, float t) {
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  Quaternion b = to;
  float d = Dot(from, to);
  if (d < 0) {  // the same rotation the short way round
    b = {-to.x, -to.y, -to.z, -to.w};
    d = -d;
  }
  float wa = 1 - t, wb = t;
  // Nearly equal rotations bring s close to zero, so they keep the linear weights; the division by
  // len below restores length 1.
  if (d < 0.9995f) {
    float theta = std::acos(d), s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion r{from.x * wa + b.x * wb, from.y * wa + b.y * wb, from.z * wa + b.z * wb, from.w * wa + b.w * wb};
  float len = std::sqrt(Dot(r, r));
  return {r.x / len, r.y / len, r.z / len, r.w / len};
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return Slerp(from, to, maxDegrees / angle);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
  Quaternion p{v.x, v.y, v.z, 0};
  // The conjugate is the inverse only at length 1; another length would scale v too.
  Quaternion inv{-x, -y, -z, w};
  Quaternion r = *this * p * inv;
  return {r.x, r.y, r.z};
}

Vec3 Quaternion::EulerAngles() const {
  Vec3 f = Rotate({0, 0, 1});
  float yaw = std::atan2(f.x, f.z) / kDeg;
  float pitch = -std::asin(std::fmax(-1.f, std::fmin(1.f, f.y))) / kDeg;
  Vec3 up = Rotate({0, 1, 0});
  Vec3 upNoRoll = Euler(pitch, yaw, 0).Rotate({0, 1, 0});
  Vec3 right = Euler(pitch, yaw, 0).Rotate({1, 0, 0});
  // Roll runs from the unrolled up to the real one: for Euler(0, 0, 90) up is (-1, 0, 0) and right
  // (1, 0, 0), so atan2(1, 0) gives 90 degrees.
  float roll = std::atan2(-(up.x * right.x + up.y * right.y + up.z * right.z),
                          up.x * upNoRoll.x + up.y * upNoRoll.y + up.z * upNoRoll.z) /
               kDeg;
  return {pitch, yaw, roll};
}

}  // namespace engine
