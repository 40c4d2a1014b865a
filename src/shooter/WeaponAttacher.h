#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "shooter/CharacterData.h"
#include "shooter/Weapon.h"

namespace stg01 {

// A mount on a ship: it fires its current weapon along its own forward direction.
class WeaponAttacher : public engine::Component {
 public:
  static constexpr float kShotSpeed = 30;  // units per second

  // Only the default weapon, plus one for each entry of `data` when given.
  void Attatch(const std::vector<WeaponData>* data);
  void Fire(engine::Vec3 targetPos);
  void Switch();

  int CurrentWeapon() const { return m_currentWeapon; }
  size_t WeaponCount() const { return m_weapons.size(); }

 private:
  int m_currentWeapon = 0;
  std::vector<Weapon> m_weapons;
};

}  // namespace stg01
