#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "shooter/CharacterBase.h"

namespace engine {
class Text;
}

namespace stg01 {

// The castle behind the player: every enemy that reaches it takes 10 of its 100 points.
class Catsle : public CharacterBase {
 public:
  static constexpr int kMaxHP = 100, kEnemyDamage = 10;

  engine::Ref<engine::Text> m_remaintText;
  // Told when a hit leaves the castle with no points, which ends the stage.
  std::function<void()> OnFallen;

  void Awake() override;
  void OnDestroy() override;
  void OnInit() override;
  void OnDeath() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void ShowHP() const;
};

}  // namespace stg01
