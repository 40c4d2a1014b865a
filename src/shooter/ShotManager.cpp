/*
 * Pools shots: a burst one is found by its IsDestroy flag and handed out again, and a copy is made
 * only when none is free. The list never shrinks.
 */
#include "shooter/ShotManager.h"

#include "engine/core/GameObject.h"
#include "library/GameObjectPool.h"
#include "library/InstanceHolder.h"
#include "shooter/Shot.h"

namespace stg01 {

void ShotManager::Awake() {
  gamelib::InstanceHolder<ShotManager>::SetInstance(this);
  IsReady = true;
}

void ShotManager::OnDestroy() { gamelib::InstanceHolder<ShotManager>::ClearInstance(this); }

Shot* ShotManager::Create(const ShotInfo* /*data*/) {
  for (auto& ref : m_shotList)
    if (Shot* shot = ref.Get(); shot && shot->IsDestroy) {
      // Cleared at once, so a second request in the same frame gets another shot. This one is
      // still switched off; the caller sets its position, life and move.
      shot->IsDestroy = false;
      return shot;
    }
  if (m_shotPrefabs.empty()) return nullptr;
  engine::GameObject* copy = gamelib::MakeCopy(m_shotPrefabs.front(), gameObject());
  Shot* shot = copy ? copy->GetComponent<Shot>() : nullptr;
  if (shot) m_shotList.push_back(shot);
  return shot;
}

void ShotManager::Update() {
  // By index: a shot's burst may not add shots, but nothing here relies on that.
  for (size_t i = 0; i < m_shotList.size(); ++i)
    if (Shot* shot = m_shotList[i].Get()) shot->OnUpdate();
}

}  // namespace stg01
