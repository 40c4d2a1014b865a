#pragma once

#include "library/State.h"
#include "shooter/MyShip.h"

namespace stg01 {

// A ship that steers itself towards the player's ship until it is within 20 units, and flies and fires
// as the player's ship does.
class EnemyShip : public MyShip {
 public:
  enum class EEnemyState { Idle = 0, Drag = 1 };

  void Awake() override {}  // not the player's ship
  void MoveInput() override;

 private:
  gamelib::State<EEnemyState> m_enemyState;
};

}  // namespace stg01
