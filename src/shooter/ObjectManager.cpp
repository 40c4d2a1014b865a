#include "shooter/ObjectManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "library/InstanceHolder.h"
#include "shooter/Enemy.h"

namespace stg01 {

using gamelib::InstanceHolder;

void ObjectManager::Awake() { InstanceHolder<ObjectManager>::SetInstance(this); }

void ObjectManager::OnDestroy() {
  if (InstanceHolder<ObjectManager>::Instance() == this) InstanceHolder<ObjectManager>::SetInstance(nullptr);
}

void ObjectManager::InitForStage() {
  m_objectCreator.Init(gameObject().world());
  m_warnedIds.clear();
}

void ObjectManager::CreateEnemy(int enemyid, float pos_x, float pos_y) {
  engine::GameObject* enemy = m_objectCreator.CreateEnemy(enemyid);
  if (!enemy) {
    WarnOfUnknownId(enemyid);
    throw std::runtime_error(engine::Format("no enemy of id {0} to create", enemyid));
  }
  enemy->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  enemy->SetPosition({pos_x, 0, pos_y});
  // Set up where it stands: a weaving enemy weaves about the line it starts on.
  if (auto* character = enemy->GetComponent<Enemy>()) character->OnInit();
  engine::Log::InfoFormat("enemy:spawn {0} {1} {2}", enemyid, pos_x, pos_y);
}

// A script that calls it in a loop hears of the id once. An id with a builder that made nothing (a full field)
// is no mistake of the script's.
void ObjectManager::WarnOfUnknownId(int enemyid) {
  const std::vector<int> ids = m_objectCreator.EnemyIds();
  if (std::ranges::find(ids, enemyid) != ids.end() || !m_warnedIds.insert(enemyid).second) return;
  std::string known;
  for (int id : ids) known += (known.empty() ? "" : ", ") + std::to_string(id);
  engine::Log::WarningFormat("STG.CreateEnemy: no enemy has the id {0}, so nothing is placed (the ids are {1})",
                             enemyid, known.empty() ? "none" : known);
}

}  // namespace stg01
