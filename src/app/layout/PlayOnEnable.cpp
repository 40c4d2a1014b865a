/*
 * Sets the trigger clip_ on the object's Animator at enabling; without one, nothing happens.
 */
#include "app/layout/PlayOnEnable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace app::layout {

void PlayOnEnable::OnEnable() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(clip_);
}

}  // namespace app::layout
