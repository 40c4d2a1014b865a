/*
 * Prepares a stage and starts its script. Awake makes the script object that Init and Load use, so
 * it must run first; Init then readies the field and hands over to Load.
 */
#include "shooter/StageManager.h"

#include "engine/core/Log.h"
#include "library/InstanceHolder.h"

namespace stg01 {

using gamelib::InstanceHolder;

void StageManager::Awake() {
  InstanceHolder<StageManager>::SetInstance(this);
  InstanceHolder<concent::IStageManager>::SetInstance(this);
  m_script = std::make_unique<StageScript>(gameObject());
}

void StageManager::OnDestroy() {
  // Clears a slot only while it still holds this manager, so another one registered since stays.
  if (InstanceHolder<StageManager>::Instance() == this) InstanceHolder<StageManager>::SetInstance(nullptr);
  if (InstanceHolder<concent::IStageManager>::Instance() == this)
    InstanceHolder<concent::IStageManager>::SetInstance(nullptr);
}

engine::Routine StageManager::Init(int stageNo, int stagePhase) {
  auto* objects = m_objectManager.Get();
  if (!objects) {
    engine::Log::Error("StageManager: the stage has no object manager");
    co_return;
  }
  objects->InitForStage();
  // Comes before Load, which, without an override, looks for the stage's script among these.
  m_script->LoadCommonScripts();
  co_await Load(stageNo, stagePhase);
}

engine::Routine StageManager::Load(int stageNo, int stagePhase) {
  m_script->Load(stageNo, stagePhase);
  co_return;
}

engine::Routine StageManager::Final() { co_return; }

}  // namespace stg01
