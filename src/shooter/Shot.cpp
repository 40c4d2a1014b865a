/*
 * Ends a shot's flight in one place: an enemy's touch, leaving view and running out of life all
 * lead to OnVanish, which switches the shot off and asks for an explosion where it stands.
 */
#include "shooter/Shot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "library/RendererController.h"
#include "shooter/ExplosionManager.h"

namespace stg01 {

void Shot::Awake() {
  if (auto* view = gameObject().GetComponentInChildren<gamelib::RendererController>())
    view->OnInVisible = [this](gamelib::RendererController*) { OnVanish(); };
}

void Shot::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag == "Enemy") OnVanish();
}

void Shot::OnVanish() {
  if (IsDestroy) return;  // one burst per flight, however many reasons arrive together
  IsDestroy = true;
  gameObject().SetActive(false);
  if (auto* explosions = gamelib::InstanceHolder<ExplosionManager>::Instance())
    explosions->Create(gameObject().Position());
}

void Shot::OnUpdate() {
  if (IsDestroy) return;
  if (move) move->Update();
  // A negative life means no time limit. Otherwise 1.5 at steps of 0.5 goes 1, 0.5, 0 and bursts
  // on the fourth step.
  if (lifeTime < 0) return;
  lifeTime -= static_cast<float>(engine().time().deltaTime);
  if (lifeTime < 0) OnVanish();
}

}  // namespace stg01
