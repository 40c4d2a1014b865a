#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "library/ObjectTemplate.h"

namespace stg01 {

class Enemy;
class EnemyManager;

// Puts an enemy on the field: a dead copy again or a new one, entering from the left, the right or the
// far end. Every placement starts from the spawn origin (the template's position).
class EnemyGenerator {
 public:
  static constexpr int kEnemyId = 2;  // the enemy templates' index of the type that spawns

  explicit EnemyGenerator(const std::vector<gamelib::ObjectTemplate>& charaPrefabs) : charaPrefabs_(charaPrefabs) {}

  void Generate();

 private:
  Enemy* NewCopy(EnemyManager& manager);
  void Place(Enemy& enemy) const;

  const std::vector<gamelib::ObjectTemplate>& charaPrefabs_;
  engine::Vec3 spawnOrigin_;
};

}  // namespace stg01
