/*
 * Keeps a mount's weapons and the index of the current one, which Switch moves round in a circle.
 */
#include "shooter/WeaponAttacher.h"

#include "engine/core/GameObject.h"

namespace stg01 {

void WeaponAttacher::Attatch(const std::vector<WeaponData>* data) {
  // Reset with the list, since an old index could lie past the end of a shorter one.
  m_currentWeapon = 0;
  m_weapons.clear();
  m_weapons.emplace_back();
  if (!data) return;
  for (const WeaponData& d : *data) m_weapons.push_back(Weapon{d});
}

void WeaponAttacher::Fire(engine::Vec3 targetPos) {
  if (m_weapons.empty()) return;
  m_weapons[static_cast<size_t>(m_currentWeapon)].FireWithVelocity(targetPos, gameObject().Forward() * kShotSpeed);
}

void WeaponAttacher::Switch() {
  m_currentWeapon += 1;
  if (m_currentWeapon >= static_cast<int>(m_weapons.size())) m_currentWeapon = 0;
}

}  // namespace stg01
