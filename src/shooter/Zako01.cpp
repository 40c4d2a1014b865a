#include "shooter/Zako01.h"

#include <memory>

#include "shooter/MoveStraightToFoward.h"

namespace stg01 {

// Straight ahead at 10 units a second.
void Zako01::OnInit() {
  Enemy::OnInit();
  HP = 20;
  Move = std::make_unique<MoveStraightToFoward>(gameObject(), 10.0f);
}

}  // namespace stg01
