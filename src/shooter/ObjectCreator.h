#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace stg01 {

// The factory of the shooter's field objects. Enemies are made by id through builders plugged in per id:
// `SetEnemyBuilder(3, [] { return &BuildEnemy3(...); })`. An id without a builder makes nothing, which its
// caller reports.
class ObjectCreator {
 public:
  // Makes one enemy object on the field and hands it over; null when it cannot.
  using EnemyBuilder = std::function<engine::GameObject*()>;

  // Finds the ship template, the world's object named "airplane" (none if there is no such object).
  void Init(const engine::World& world);
  void SetEnemyBuilder(int enemyId, EnemyBuilder builder);
  engine::GameObject* CreateEnemy(int enemyId) const;
  // The ids that have a builder, in order.
  std::vector<int> EnemyIds() const;
  engine::GameObject* ShipTemplate() const { return m_shipTemplate.Get(); }

 private:
  engine::Ref<engine::GameObject> m_shipTemplate;
  std::map<int, EnemyBuilder> m_enemyBuilders;
};

}  // namespace stg01
