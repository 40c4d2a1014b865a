/*
 * Runs the enemies from spawn to removal. Each Update lets the director spawn, steps the listed
 * enemies and then takes off those that have left. objCacheDic_ keeps the copies by id, while
 * enemyList_ holds those on the field: Spawn takes a copy from the first or makes one, and adds it
 * to the second; Deactive removes it from the second only. Placing and OnInit are left to the
 * caller of Spawn.
 */
#include "shooter/EnemyManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "library/GameObjectPool.h"
#include "library/InstanceHolder.h"
#include "shooter/Enemy.h"

namespace stg01 {

void EnemyManager::Awake() {
  gamelib::InstanceHolder<EnemyManager>::SetInstance(this);
  Init();
}

void EnemyManager::OnDestroy() { gamelib::InstanceHolder<EnemyManager>::ClearInstance(this); }

void EnemyManager::Init() {
  // The director gets a bare pointer; the generator stays owned here.
  generator_ = std::make_unique<EnemyGenerator>(m_charaPrefabs);
  director_.Generator = generator_.get();
  director_.Init(*this);
  IsReady = true;
}

void EnemyManager::Update() {
  // Comes first, so an enemy spawned now is also stepped in this frame.
  director_.OnUpdate(engine().time().deltaTime);
  // By index, because an enemy's step may change the list, which would break iterators.
  for (size_t i = 0; i < enemyList_.size(); ++i)
    if (Enemy* enemy = enemyList_[i].Get()) enemy->OnUpdate();
  RemoveLeavers();
}

Enemy* EnemyManager::Spawn(int enemyId) {
  if (AtCapacity()) return nullptr;
  Enemy* enemy = FindFreeEnemy(enemyId);
  if (!enemy) enemy = NewCopy(enemyId);
  if (!enemy) return nullptr;
  enemy->EnemyId = enemyId;
  Active(enemy);
  return enemy;
}

// A script that places enemies without end would slow every frame: past the cap none is placed, which the
// log says once until the field is clear again.
bool EnemyManager::AtCapacity() {
  // Falling back to 299 does not rearm the warning; only an empty list does.
  if (enemyList_.empty()) capReported_ = false;
  if (enemyList_.size() < kMaxLiveEnemies) return false;
  if (!capReported_)
    engine::Log::WarningFormat("the field holds {0} enemies, as many as it can: no more are placed until some go",
                               static_cast<int>(kMaxLiveEnemies));
  capReported_ = true;
  return true;
}

Enemy* EnemyManager::NewCopy(int enemyId) {
  if (enemyId < 0 || static_cast<size_t>(enemyId) >= m_charaPrefabs.size()) return nullptr;
  engine::GameObject* copy = gamelib::MakeCopy(m_charaPrefabs[static_cast<size_t>(enemyId)], gameObject());
  auto* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
  if (!enemy) return nullptr;
  // Read before the caller moves the copy; later copies of the id do not replace it.
  spawnOrigins_.try_emplace(enemyId, copy->LocalPosition());
  AddEnemy(enemyId, enemy);
  return enemy;
}

engine::Vec3 EnemyManager::SpawnOrigin(int enemyId) const {
  auto it = spawnOrigins_.find(enemyId);
  // An id with no copy yet gives a zero origin.
  return it == spawnOrigins_.end() ? engine::Vec3{} : it->second;
}

Enemy* EnemyManager::FindFreeEnemy(int enemyId) const {
  auto it = objCacheDic_.find(enemyId);
  if (it == objCacheDic_.end()) return nullptr;
  // HP alone marks a copy as free; whether it is switched on is not looked at.
  for (const auto& ref : it->second)
    if (Enemy* enemy = ref.Get(); enemy && enemy->HP <= 0) return enemy;
  return nullptr;
}

// The list is kept, so that switched-off copies are found again: a stage's copies stay as many as were
// ever on the field at once.
void EnemyManager::AddEnemy(int enemyId, Enemy* enemy) { objCacheDic_[enemyId].push_back(enemy); }

void EnemyManager::Active(Enemy* enemy) {
  if (!enemy) return;
  enemy->gameObject().SetActive(true);
  enemyList_.push_back(enemy);
}

void EnemyManager::Deactive(Enemy* enemy) {
  if (!enemy) return;
  enemy->gameObject().SetActive(false);
  std::erase_if(enemyList_, [enemy](const engine::Ref<Enemy>& ref) { return ref.Get() == enemy; });
}

void EnemyManager::Announce(const Enemy& enemy) {
  const engine::Vec3 p = enemy.gameObject().Position();
  engine::Log::InfoFormat("enemy:spawn {0} {1} {2}", enemy.EnemyId, p.x, p.z);
}

void EnemyManager::Died(Enemy* enemy) {
  if (!enemy) return;
  // Leavers are not counted here: RemoveLeavers takes them straight to Deactive.
  ++m_destroyed;
  engine::Log::Info("enemy:death " + std::to_string(enemy->EnemyId));
  Deactive(enemy);
}

bool EnemyManager::OnField(const Enemy& enemy) {
  const engine::Vec3 p = enemy.gameObject().Position();
  // The edges count as inside: x = 50 stays, x = 50.1 goes. Height is ignored.
  return std::fabs(p.x) <= kFieldHalfWidth && p.z >= kFieldNear && p.z <= kFieldFar;
}

// A leaver has no life left on the field: with no points it is free for the next spawn.
void EnemyManager::RemoveLeavers() {
  // Collected first, because Deactive erases from the list being walked.
  std::vector<Enemy*> gone;
  for (const auto& ref : enemyList_)
    if (Enemy* enemy = ref.Get(); enemy && !OnField(*enemy)) gone.push_back(enemy);
  for (Enemy* enemy : gone) {
    engine::Log::Info("enemy:gone " + std::to_string(enemy->EnemyId));
    // Set directly rather than through OnDamage, so a leaver causes no explosion and no death.
    enemy->HP = 0;
    Deactive(enemy);
  }
}

// Counts copies of every id, switched on or off.
size_t EnemyManager::CopyCount() const {
  size_t n = 0;
  for (const auto& [id, list] : objCacheDic_) n += list.size();
  return n;
}

}  // namespace stg01
