#include "shooter/ObjectManager.h"

#include <stdexcept>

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

void ObjectManager::InitForStage() { m_objectCreator.Init(gameObject().world()); }

void ObjectManager::CreateEnemy(int enemyid, float pos_x, float pos_y) {
  engine::GameObject* enemy = m_objectCreator.CreateEnemy(enemyid);
  if (!enemy) throw std::runtime_error(engine::Format("no enemy of id {0} to create", enemyid));
  enemy->localRotation = engine::Quaternion::Euler(0, 180, 0);
  enemy->SetPosition({pos_x, 0, pos_y});
  // Set up where it stands: a weaving enemy weaves about the line it starts on.
  if (auto* character = enemy->GetComponent<Enemy>()) character->OnInit();
  engine::Log::InfoFormat("enemy:spawn {0} {1} {2}", enemyid, pos_x, pos_y);
}

}  // namespace stg01
