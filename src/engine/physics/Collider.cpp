#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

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

Vec3 Collider::WorldCenter() const {
  Vec3 s = WorldScale(gameObject());
  Vec3 p = gameObject().Position();
  return {p.x + center.x * s.x, p.y + center.y * s.y, p.z + center.z * s.z};
}

float Collider::WorldRadius() const {
  Vec3 s = WorldScale(gameObject());
  return radius * std::max({s.x, s.y, s.z});
}

Vec3 Collider::HalfExtents() const {
  if (shape == Shape::Sphere) {
    float r = WorldRadius();
    return {r, r, r};
  }
  Vec3 s = WorldScale(gameObject());
  return {size.x * s.x / 2, size.y * s.y / 2, size.z * s.z / 2};
}

bool Collider::Overlaps(const Collider& other) const {
  Vec3 a = WorldCenter();
  Vec3 b = other.WorldCenter();
  if (shape == Shape::Sphere && other.shape == Shape::Sphere) {
    Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    float r = WorldRadius() + other.WorldRadius();
    return d.x * d.x + d.y * d.y + d.z * d.z <= r * r;
  }
  if (shape == Shape::Sphere) return SphereBoxOverlap(a, WorldRadius(), b, other.HalfExtents());
  if (other.shape == Shape::Sphere) return SphereBoxOverlap(b, other.WorldRadius(), a, HalfExtents());
  return BoxesOverlap(a, HalfExtents(), b, other.HalfExtents());
}

}  // namespace engine
