#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "library/ObjectTemplate.h"
#include "library/OneShotParticle.h"
#include "library/PoolableObjPool.h"

namespace stg01 {

// Places explosions from a pool: a finished one is reused before a new copy is made.
class ExplosionManager : public engine::Component {
 public:
  gamelib::ObjectTemplate _prefab;

  void Awake() override;
  void OnDestroy() override;
  void Create(engine::Vec3 pos);

  size_t PooledCount() const { return _objPool.Count(0); }

 private:
  gamelib::GameObjectPool<int, gamelib::OneShotParticle> _objPool;
};

}  // namespace stg01
