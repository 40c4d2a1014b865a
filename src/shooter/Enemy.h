#pragma once

#include <memory>

#include "shooter/CharacterBase.h"
#include "shooter/CharacterMove.h"

namespace stg01 {

// An enemy: it follows its movement pattern, takes a point of damage from each explosion that reaches it
// (feeding the player's gauges) and explodes when it dies.
class Enemy : public CharacterBase {
 public:
  enum class VisState { None = 0, Visible = 1, Invisib = 2, e = 3 };

  int EnemyId = 0;
  std::unique_ptr<CharacterMove> Move;

  // Shared by every enemy, for the drawing diagnostics: the first enemy drawn, and whether a game camera
  // has drawn it.
  static inline int enemyID = 0;
  static inline VisState enemyVisible = VisState::None;

  Enemy();

  void OnInit() override;
  virtual void OnUpdate();
  void OnDeath() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnWillDraw(const engine::Camera& camera) override;

  int InstanceId() const { return instanceId_; }

 private:
  int instanceId_;
};

}  // namespace stg01
