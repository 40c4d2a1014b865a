/*
 * Shows the one icon whose index equals the ship's current ExplosionType and hides the others.
 */
#include "shooter/RangeSwitchFace.h"

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"
#include "shooter/MyShip.h"

namespace stg01 {

void RangeSwitchFace::Show() {
  const auto* ship = gamelib::InstanceHolder<MyShip>::Instance();
  // Without a ship, the icons stay as they were.
  if (!ship) return;
  const auto shown = static_cast<size_t>(ship->ExplosionType);
  for (size_t i = 0; i < icons.size(); ++i) engine::SetShown(icons[i], i == shown);
}

}  // namespace stg01
