/*
 * Fires the stored name as an animator trigger on each enabling; an object without an animator is
 * left alone.
 */
#include "frame/ui/PlayOnEnable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayOnEnable::OnEnable() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(clip_);
}

}  // namespace game
