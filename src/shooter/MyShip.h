#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "library/State.h"
#include "shooter/CharacterBase.h"
#include "shooter/Explosion.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace stg01 {

// The player's ship: steered like a virtual stick by dragging (or by the arrow keys and WASD), firing on
// its own while it has a camera, its gauge filling with time and with every hit on an enemy.
class MyShip : public CharacterBase {
 public:
  enum class EInputState { Idle = 0, Drag = 1 };

  static constexpr int kNorma = 100;
  static constexpr double kShotInterval = 0.35;  // seconds
  static constexpr float kGaugeMax = 100, kGaugeWarning = 10;
  // The part of the field the ship may fly over: what the player's camera shows, castle to spawn line.
  static constexpr float kFieldHalfWidth = 40, kFieldNear = 0, kFieldFar = 95;

  // Set by the layout.
  engine::Ref<engine::Camera> m_playerCamera;
  engine::Ref<engine::Text> m_remaintText;
  engine::Ref<engine::Text> m_remainNormaText;
  CharacterData data;

  Explosion::ERangeType ExplosionType = Explosion::ERangeType::Sphere;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // The ship has no points to lose (its HP starts at 0), so every hit lands here: it only flashes.
  void OnDeath() override { Flash(); }

  virtual void MoveInput();
  virtual void Move();
  void HealShoRemaining();

  int NormaCount() const { return m_normaCount; }
  // Explosion hits on enemies this stage: the norma counts them down, and they go on counting past it.
  int HitCount() const { return m_hits; }
  float ShotRemaining() const { return m_shotRemaining; }
  engine::Vec3 Velocity() const { return m_moveVelocity; }
  engine::Vec3 DragDirection() const { return m_inputDragDirection; }

 protected:
  int m_normaCount = kNorma;
  int m_hits = 0;
  double m_shotInterval = 0;  // seconds to the next shot, summed in doubles like the engine's own waits
  float m_shotRemaining = kGaugeMax;
  gamelib::State<EInputState> m_inputState;
  engine::Vec3 m_inputStartPos;
  engine::Vec3 m_inputDragDirection;
  engine::Vec3 m_moveVelocity;

 private:
  void Drag();
  void Steer(float dt);
  void KeepOnField();
  void FireWhenDue();
  void ShowNorma() const;
  void ShowGauge() const;
};

}  // namespace stg01
