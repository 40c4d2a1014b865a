#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "library/IPoolableObj.h"

namespace gamelib {

// A poolable burst: OnReset plays it and switches it on; it switches itself off, free for reuse, once all
// its particles have died.
class OneShotParticle : public engine::Component, public IPoolableObj<int> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  std::vector<std::function<void()>> OnResetAction;  // run in the order added
  std::vector<std::function<void()>> OnFinishAction;

  engine::GameObject& GetObj() const override { return gameObject(); }
  int GetTypeID() const override { return 0; }
  // Never free without particle systems, so such an object is never reused and never switches off.
  bool IsFree() const override;
  void OnReset() override;

  void LateUpdate() override;
};

}  // namespace gamelib
