#include "shooter/Zako02.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "shooter/MoveStraightOftenReturn.h"

namespace stg01 {

// Ahead for 2 to 10 seconds, then back the way it came.
void Zako02::OnInit() {
  Enemy::OnInit();
  HP = 20;
  const float returnTime = engine().random().Range(2.0f, 10.0f);
  Move = std::make_unique<MoveStraightOftenReturn>(gameObject(), 10.0f, returnTime);
}

}  // namespace stg01
