/*
 * Stores the laid-out position once and recomputes from it on each LateUpdate, so offsets do not
 * add up over frames.
 */
#include "frame/ui/LocalPositionOffset.h"

#include "engine/core/GameObject.h"

namespace game {

void LocalPositionOffset::Awake() { base_ = gameObject().rect.anchoredPosition; }

void LocalPositionOffset::LateUpdate() {
  engine::GameObject& o = gameObject();
  // Base (100, 200) with local (5, 30) gives (105, 170).
  o.rect.anchoredPosition = {base_.x + o.LocalPosition().x, base_.y - o.LocalPosition().y};
}

}  // namespace game
