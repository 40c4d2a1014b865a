#include "shooter/Catsle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"

namespace stg01 {

void Catsle::Awake() { gamelib::InstanceHolder<Catsle>::SetInstance(this); }

void Catsle::OnInit() {
  CharacterBase::OnInit();
  HP = kMaxHP;
  ShowHP();
}

void Catsle::OnDestroy() { gamelib::InstanceHolder<Catsle>::ClearInstance(this); }

void Catsle::OnDeath() {
  if (OnFallen) OnFallen();
}

// A fallen castle is out of play: enemies that reach it in the same step as the one that felled it take no
// points it has not got, so it never reads below 0.
void Catsle::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Enemy" || IsDeath()) return;
  OnDamage(kEnemyDamage);
  ShowHP();
  engine::Log::Info("castle:hp " + std::to_string(HP));
}

void Catsle::ShowHP() const {
  if (auto* label = m_remaintText.Get()) label->text = std::to_string(HP);
}

}  // namespace stg01
