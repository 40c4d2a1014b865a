/*
 * Turns the direction to the player's ship into drag input, with the field's z as the drag's
 * second component.
 */
#include "shooter/EnemyShip.h"

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"

namespace stg01 {

namespace {
constexpr float kCloseSquared = 400;  // 20 units
}

void EnemyShip::MoveInput() {
  auto* ship = gamelib::InstanceHolder<MyShip>::Instance();
  if (!ship) return;
  const engine::Vec3 target = ship->gameObject().Position(), own = gameObject().Position();
  const engine::Vec3 d{target.x - own.x, 0, target.z - own.z};
  // At 12 across and 16 along, 144 + 256 = 400 is just close enough.
  if (d.x * d.x + d.z * d.z <= kCloseSquared) return;
  const engine::Vec3 n = d.Normalized();
  m_inputDragDirection = {n.x, n.z, 0};
}

}  // namespace stg01
