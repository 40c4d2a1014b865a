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

  Vec3 WorldCenter() const;
  Vec3 HalfExtents() const;  // the box's, or the sphere's bounding box
  float WorldRadius() const;
  bool Overlaps(const Collider& other) const;

 private:
  Physics* physics_ = nullptr;
};

}  // namespace engine
