#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "shooter/CharacterMove.h"

namespace stg01 {

// A shot in flight: it moves, and bursts into an explosion when it touches an enemy, leaves every camera's
// view or runs out of life. A burst shot stays switched off, free for the shot manager to reuse.
class Shot : public engine::Component {
 public:
  std::unique_ptr<CharacterMove> move;
  float lifeTime = 0;  // seconds
  bool IsDestroy = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnVanish();
  void OnUpdate();
};

}  // namespace stg01
