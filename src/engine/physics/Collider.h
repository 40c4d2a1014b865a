#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

class Physics;

// A trigger volume on its object: a sphere or an axis-aligned box around the object's position plus
// `center`, scaled by the object's scale. Contacts are found by the engine's physics step.
class Collider : public Component {
 public:
  enum class Shape { Sphere, Box };

  Shape shape = Shape::Sphere;
  Vec3 center{};
  float radius = 0.5f;
  Vec3 size{1, 1, 1};
  // Colliders on the same non-zero layer never touch (a ship does not hit its own shots).
  int layer = 0;

  void Awake() override;
  void OnDestroy() override;

  // Where the volume is in the world: enough to test it against another without reading either again.
  struct Volume {
    Shape shape;
    Vec3 centre;
    Vec3 half;  // the box's half size, or the sphere's radius on every axis
  };

  Vec3 WorldCenter() const;
  Vec3 HalfExtents() const;  // the box's, or the sphere's bounding box
  float WorldRadius() const;
  Volume WorldVolume() const;
  bool Overlaps(const Collider& other) const { return Overlap(WorldVolume(), other.WorldVolume()); }
  static bool Overlap(const Volume& a, const Volume& b);

 private:
  float ScaledRadius(Vec3 scale) const;

  Physics* physics_ = nullptr;
};

}  // namespace engine
