/*
 * Registers a trigger volume with the physics step on Awake, withdraws it on destruction, and
 * works out where the volume lies in the world. WorldVolume combines position, offset and scale
 * into a plain value, and Overlap compares two such values without touching their colliders, so a
 * volume can be computed once and tested many times.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Multiplies the scales axis by axis up to the root. The absolute value keeps a mirrored object
// from turning its extents negative: 2 under a parent of -3 gives 6.
Vec3 WorldScale(const GameObject& o) {
  Vec3 s = o.LocalScale();
  for (const GameObject* p = o.Parent(); p; p = p->Parent())
    s = {s.x * p->LocalScale().x, s.y * p->LocalScale().y, s.z * p->LocalScale().z};
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

bool BoxesOverlap(Vec3 ca, Vec3 ha, Vec3 cb, Vec3 hb) {
  return std::fabs(ca.x - cb.x) <= ha.x + hb.x && std::fabs(ca.y - cb.y) <= ha.y + hb.y &&
         std::fabs(ca.z - cb.z) <= ha.z + hb.z;
}

bool SphereBoxOverlap(Vec3 c, float r, Vec3 bc, Vec3 bh) {
  // The box point nearest the sphere's centre decides. For centre (2, 2, 0), radius 1 and a box of
  // half size 1 at the origin it is (1, 1, 0): squared distance 2 exceeds 1, so they miss. A
  // centre inside the box gives distance 0.
  Vec3 nearest{Clamp(c.x, bc.x - bh.x, bc.x + bh.x), Clamp(c.y, bc.y - bh.y, bc.y + bh.y),
               Clamp(c.z, bc.z - bh.z, bc.z + bh.z)};
  Vec3 d{c.x - nearest.x, c.y - nearest.y, c.z - nearest.z};
  return d.x * d.x + d.y * d.y + d.z * d.z <= r * r;
}

}  // namespace

void Collider::Awake() {
  physics_ = &engine().physics();
  physics_->Add(*this);
}

void Collider::OnDestroy() {
  if (physics_) physics_->Remove(*this);
  physics_ = nullptr;
}

Vec3 Collider::WorldCenter() const { return WorldVolume().centre; }

float Collider::WorldRadius() const { return ScaledRadius(WorldScale(gameObject())); }

Vec3 Collider::HalfExtents() const { return WorldVolume().half; }

// A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 3,
// 2) becomes 1.5.
float Collider::ScaledRadius(Vec3 scale) const { return radius * std::max({scale.x, scale.y, scale.z}); }

// The scale is walked up to once for all three: the step reads every live collider's volume.
Collider::Volume Collider::WorldVolume() const {
  const Vec3 s = WorldScale(gameObject());
  const Vec3 p = gameObject().Position();
  const Vec3 centre{p.x + center.x * s.x, p.y + center.y * s.y, p.z + center.z * s.z};
  if (shape == Shape::Sphere) {
    const float r = ScaledRadius(s);
    return {shape, centre, {r, r, r}};
  }
  return {shape, centre, {size.x * s.x / 2, size.y * s.y / 2, size.z * s.z / 2}};
}

bool Collider::Overlap(const Volume& a, const Volume& b) {
  const bool aSphere = a.shape == Shape::Sphere, bSphere = b.shape == Shape::Sphere;
  if (aSphere && bSphere) {
    Vec3 d = a.centre - b.centre;
    // For a sphere, half.x holds the radius.
    float r = a.half.x + b.half.x;
    return d.x * d.x + d.y * d.y + d.z * d.z <= r * r;
  }
  if (aSphere) return SphereBoxOverlap(a.centre, a.half.x, b.centre, b.half);
  if (bSphere) return SphereBoxOverlap(b.centre, b.half.x, a.centre, a.half);
  return BoxesOverlap(a.centre, a.half, b.centre, b.half);
}

}  // namespace engine
