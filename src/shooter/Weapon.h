#pragma once

#include "engine/math/Vec3.h"
#include "shooter/CharacterData.h"

namespace stg01 {

// Takes shots from the shot manager and sends them off in a straight line.
class Weapon {
 public:
  static constexpr float kShotLifeTime = 1.5f;  // seconds
  static constexpr float kAimedShotSpeed = 100;

  WeaponData data;

  void FireWithVelocity(engine::Vec3 startPos, engine::Vec3 velocity) const;
  void Fire(engine::Vec3 startPos, engine::Vec3 targetPos) const;
};

}  // namespace stg01
