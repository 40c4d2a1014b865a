#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shared/IStageManager.h"
#include "shooter/ObjectManager.h"
#include "shooter/StageScript.h"

namespace stg01 {

// Starts the shooter's stages: prepares the field and runs the stage's script. Registered in InstanceHolder,
// also as the IStageManager that the card game's end waits for.
class StageManager : public engine::Component, public concent::IStageManager {
 public:
  engine::Ref<ObjectManager> m_objectManager;  // set by the scene's layout

  void Awake() override;
  void OnDestroy() override;

  // Prepares the field, loads the common scripts (so the stage engine steps its player) and runs the stage.
  engine::Routine Init(int stageNo, int stagePhase);
  engine::Routine Load(int stageNo, int stagePhase);
  // What a scene that ends waits for; ends at once.
  engine::Routine Final() override;
  StageScript& Script() { return *m_script; }

 private:
  std::unique_ptr<StageScript> m_script;
};

}  // namespace stg01
