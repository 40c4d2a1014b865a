/*
 * Gets an enemy from EnemyManager, places it at a random entry point, sets it up and logs it, in
 * that order, so that the log shows the entry position.
 */
#include "shooter/EnemyGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyManager.h"

namespace stg01 {

namespace {

struct Entry {
  engine::Vec3 offset;
  float yaw;
};

// One of five: the left side, the right side, or (three times in five) the far end.
Entry DrawEntry(engine::Random& random) {
  // Draws of 0, 3 and 4 fall to the default; a 1 with a depth of 40 gives the offset (-38, 0, 40)
  // and a yaw of 110.
  switch (random.Range(0, 5)) {
    case 1:
      return {{-38, 0, static_cast<float>(random.Range(8, 75))}, 110};
    case 2:
      return {{38, 0, static_cast<float>(random.Range(8, 75))}, -110};
    default:
      return {{static_cast<float>(random.Range(-30, 30)), 0, 100}, 180};
  }
}

}  // namespace

void EnemyGenerator::Generate() {
  auto* manager = gamelib::InstanceHolder<EnemyManager>::Instance();
  // Index 2 needs at least three templates.
  if (!manager || charaPrefabs_.size() <= static_cast<size_t>(kEnemyId)) return;
  Enemy* enemy = manager->Spawn(kEnemyId);
  if (!enemy) return;
  // A reused copy still stands where it was switched off, so the origin comes from the manager.
  Place(*enemy, manager->SpawnOrigin(kEnemyId));
  enemy->OnInit();
  EnemyManager::Announce(*enemy);
}

void EnemyGenerator::Place(Enemy& enemy, engine::Vec3 origin) {
  engine::GameObject& o = enemy.gameObject();
  const Entry entry = DrawEntry(o.world().engine().random());
  o.SetLocalPosition(origin + entry.offset);
  o.SetLocalRotation(engine::Quaternion::Euler(0, entry.yaw, 0));
}

}  // namespace stg01
