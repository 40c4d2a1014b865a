#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "library/ObjectTemplate.h"

namespace stg01 {

class Enemy;

// Puts an enemy on the field: a dead copy again or a new one, entering from the left, the right or the
// far end. Every placement starts from the spawn origin (the template's position).
class EnemyGenerator {
 public:
  static constexpr int kEnemyId = 2;  // the enemy templates' index of the type that spawns

  explicit EnemyGenerator(const std::vector<gamelib::ObjectTemplate>& charaPrefabs) : charaPrefabs_(charaPrefabs) {}

  void Generate();

 private:
  static void Place(Enemy& enemy, engine::Vec3 origin);

  // The manager's templates: they are set after the manager, and its generator, are made.
  const std::vector<gamelib::ObjectTemplate>& charaPrefabs_;
};

}  // namespace stg01
