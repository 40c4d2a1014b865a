/*
 * Takes an explosion from the pool, moves it to the given point and starts it with the range type
 * the player's ship has at that moment.
 */
#include "shooter/ExplosionManager.h"

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"
#include "shooter/Explosion.h"
#include "shooter/MyShip.h"

namespace stg01 {

void ExplosionManager::Awake() { gamelib::InstanceHolder<ExplosionManager>::SetInstance(this); }

void ExplosionManager::Create(engine::Vec3 pos) {
  if (!_prefab) return;
  gamelib::OneShotParticle* particle = _objPool.Create(0, _prefab, gameObject(), true);
  if (!particle) return;
  engine::GameObject& o = particle->GetObj();
  o.SetPosition(pos);
  auto* explosion = o.GetComponent<Explosion>();
  auto* ship = gamelib::InstanceHolder<MyShip>::Instance();
  // Without a ship the particle is still placed, but this leaves its range type as it was.
  if (!explosion || !ship) return;
  explosion->SetRangeType(ship->ExplosionType);
  explosion->OnReset();
}

void ExplosionManager::OnDestroy() { gamelib::InstanceHolder<ExplosionManager>::ClearInstance(this); }

}  // namespace stg01
