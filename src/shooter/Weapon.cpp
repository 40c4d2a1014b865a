/*
 * Gets a shot from the ShotManager, switches it on and gives it a straight move; without a manager
 * or a shot, firing does nothing.
 */
#include "shooter/Weapon.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"
#include "shooter/MoveStraight.h"
#include "shooter/Shot.h"
#include "shooter/ShotManager.h"

namespace stg01 {

void Weapon::FireWithVelocity(engine::Vec3 startPos, engine::Vec3 velocity) const {
  auto* manager = gamelib::InstanceHolder<ShotManager>::Instance();
  Shot* shot = manager ? manager->Create(nullptr) : nullptr;
  if (!shot) return;
  // A reused shot still has the life and move of its last flight, so both are set anew.
  shot->lifeTime = kShotLifeTime;
  engine::GameObject& o = shot->gameObject();
  o.SetActive(true);
  o.SetPosition(startPos);
  shot->move = std::make_unique<MoveStraight>(o, velocity);
}

void Weapon::Fire(engine::Vec3 startPos, engine::Vec3 targetPos) const {
  FireWithVelocity(startPos, (targetPos - startPos).Normalized() * kAimedShotSpeed);
}

}  // namespace stg01
