#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "library/State.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace gamelib {
class OneShotParticle;
}

namespace stg01 {

// A damage range that grows from the burst point to its full size, holds for a second and goes.
class Explosion : public engine::Component {
 public:
  enum class EState { Idle = 0, Expand = 1, Vanish = 2 };
  enum class ERangeType { Sphere = 0, BoxHolizontal = 1, BoxVirtical = 2 };

  static constexpr float kSphereMax = 5, kBoxMax = 20;

  engine::Ref<gamelib::OneShotParticle> m_particle;
  engine::Ref<engine::Collider> m_sphereCollider;
  engine::Ref<engine::Collider> m_boxCollider;
  engine::Ref<engine::GameObject> m_rangeRenderer;  // the drawn range

  ERangeType RangeType() const { return m_rangeType; }
  void SetRangeType(ERangeType type);

  void Awake() override;
  void Update() override;
  void OnReset();
  void OnFinish();

  float Radius() const { return m_radius; }
  EState CurrentState() const { return m_state.Get(); }

 private:
  void FillMissingReferences();
  void UpdateSize();
  engine::Collider* ActiveCollider() const;
  void SetCollidersOn(bool on);

  float m_rangeSizeRate = 7;
  float m_radius = 0;
  float m_radiusExpandSpeed = 20;  // units per second
  float m_radiusExpandMax = 4;
  gamelib::State<EState> m_state;
  ERangeType m_rangeType = ERangeType::Sphere;
};

}  // namespace stg01
