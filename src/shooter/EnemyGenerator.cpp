#include "shooter/EnemyGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/InstanceHolder.h"
#include "library/GameObjectPool.h"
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
  if (!manager) return;
  Enemy* enemy = manager->FindFreeEnemy(kEnemyId);
  if (!enemy) enemy = NewCopy(*manager);
  if (!enemy) return;
  manager->Active(enemy);
  Place(*enemy);
  enemy->OnInit();
  manager->Announce(*enemy);
}

Enemy* EnemyGenerator::NewCopy(EnemyManager& manager) {
  if (charaPrefabs_.size() <= static_cast<size_t>(kEnemyId)) return nullptr;
  engine::GameObject* copy = gamelib::MakeCopy(charaPrefabs_[kEnemyId], manager.gameObject());
  if (!copy) return nullptr;
  copy->SetActive(true);
  auto* enemy = copy->GetComponent<Enemy>();
  if (!enemy) return nullptr;
  spawnOrigin_ = copy->localPosition;
  manager.AddEnemy(kEnemyId, enemy);
  return enemy;
}

void EnemyGenerator::Place(Enemy& enemy) const {
  const Entry entry = DrawEntry(engine::Engine::Current().random());
  engine::GameObject& o = enemy.gameObject();
  o.localPosition = spawnOrigin_ + entry.offset;
  o.localRotation = engine::Quaternion::Euler(0, entry.yaw, 0);
}

}  // namespace stg01
