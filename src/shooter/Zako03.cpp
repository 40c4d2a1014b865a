#include "shooter/Zako03.h"

#include <memory>

#include "shooter/MoveStraightWithSinCurve.h"

namespace stg01 {

// Weaving 10 units either side of a line run at 10 units a second.
void Zako03::OnInit() {
  Enemy::OnInit();
  HP = 20;
  Move = std::make_unique<MoveStraightWithSinCurve>(gameObject(), 10.0f, 10.0f);
}

}  // namespace stg01
