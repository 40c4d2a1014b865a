#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "library/ObjectTemplate.h"
#include "shooter/EnemyDirector.h"
#include "shooter/EnemyGenerator.h"

namespace stg01 {

class Enemy;

// The enemies on the field: spawned by the director, stepped every frame, switched off when they die or
// leave the field, and kept per id so that switched-off copies are used again.
class EnemyManager : public engine::Component {
 public:
  // Beyond these an enemy has left the field for good.
  static constexpr float kFieldHalfWidth = 50, kFieldNear = -20, kFieldFar = 115;
  // Live enemies at most, as many as the crowded field of the benchmark.
  static constexpr size_t kMaxLiveEnemies = 300;

  std::vector<gamelib::ObjectTemplate> m_charaPrefabs;  // set by the layout
  bool IsReady = false;

  void Awake() override;
  void OnDestroy() override;
  void Init();
  void Update() override;

  // A switched-off copy of that id again, or a new copy of the template at that index, switched on and in
  // the list; null without such a template or with kMaxLiveEnemies on the field. The caller places it and
  // sets it up (OnInit).
  Enemy* Spawn(int enemyId);
  // Where copies of that id are placed from: the template's own position.
  engine::Vec3 SpawnOrigin(int enemyId) const;
  Enemy* FindFreeEnemy(int enemyId) const;
  void AddEnemy(int enemyId, Enemy* enemy);
  void Active(Enemy* enemy);
  void Deactive(Enemy* enemy);
  // Logs a placed enemy.
  static void Announce(const Enemy& enemy);
  // An enemy's death: logged, counted and switched off.
  void Died(Enemy* enemy);

  const EnemyDirector& Director() const { return director_; }
  const std::vector<engine::Ref<Enemy>>& ActiveEnemies() const { return enemyList_; }
  size_t ActiveCount() const { return enemyList_.size(); }
  size_t CopyCount() const;
  int DestroyedCount() const { return m_destroyed; }

 private:
  static bool OnField(const Enemy& enemy);
  void RemoveLeavers();
  Enemy* NewCopy(int enemyId);
  bool AtCapacity();

  std::map<int, std::vector<engine::Ref<Enemy>>> objCacheDic_;
  std::vector<engine::Ref<Enemy>> enemyList_;
  EnemyDirector director_;
  std::unique_ptr<EnemyGenerator> generator_;
  std::map<int, engine::Vec3> spawnOrigins_;
  int m_destroyed = 0;
  bool capReported_ = false;
};

}  // namespace stg01
