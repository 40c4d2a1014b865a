/*
 * Maps enemy ids to builder functions and runs the matching one on request; Init separately looks
 * up the ship template.
 */
#include "shooter/ObjectCreator.h"

#include "engine/core/World.h"

namespace stg01 {

void ObjectCreator::Init(const engine::World& world) { m_shipTemplate = world.Find("airplane"); }

void ObjectCreator::SetEnemyBuilder(int enemyId, EnemyBuilder builder) {
  // A second builder for the same id replaces the first.
  m_enemyBuilders[enemyId] = std::move(builder);
}

engine::GameObject* ObjectCreator::CreateEnemy(int enemyId) const {
  auto it = m_enemyBuilders.find(enemyId);
  return it == m_enemyBuilders.end() ? nullptr : it->second();
}

std::vector<int> ObjectCreator::EnemyIds() const {
  std::vector<int> ids;
  for (const auto& [id, builder] : m_enemyBuilders) ids.push_back(id);
  return ids;
}

}  // namespace stg01
