/*
 * Ties a camera to its object: the object's rectangle is the view, and Awake and OnDestroy keep
 * the world's list of cameras in step.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Camera::Name() const { return gameObject().Name(); }

RectF Camera::View() const { return gameObject().WorldRect(); }

bool Camera::ScreenPointToLocalPoint(const GameObject& area, Vec2 screen, Vec2& local) const {
  Vec2 scale = area.AccumulatedScale();
  if (scale.x == 0 || scale.y == 0 || !View().Overlaps({screen.x, screen.y, 0, 0})) return false;
  RectF box = area.WorldRect();
  // With a box 200 wide at x 100 and a pivot of 0.5, the pivot sits at 200, so screen x 260 at
  // scale 2 gives 30.
  local = {(screen.x - (box.x + area.rect.pivot.x * box.w)) / scale.x,
           (screen.y - (box.y + area.rect.pivot.y * box.h)) / scale.y};
  return true;
}

void Camera::Awake() { gameObject().world().Cameras().Add(this); }

void Camera::OnDestroy() { gameObject().world().Cameras().Remove(this); }

}  // namespace engine
