/*
 * Plays a three-stage scale animation on its own object. Start must have run before Anim, as it
 * finds the animator and sets the object to scale; the animator then stays off until a bounce has
 * ended.
 */
#include "library/BounceAnime.h"

#include "engine/runtime/Engine.h"
#include "library/Tween.h"

namespace gamelib {

void BounceAnime::Start() {
  anim = gameObject().GetComponent<engine::Animator>();
  HoldAnimator(true);
  // Every object of ours has a rectangle, so the element is always there to scale.
  rect = &gameObject();
  rect->SetLocalScale({startScale, startScale, 1});
}

void BounceAnime::Anim() { StartRoutine(Bounce()); }

engine::Routine BounceAnime::Bounce() {
  HoldAnimator(true);
  co_await engine::NextFrame();
  // Each stage starts at the scale where the last one ended, so nothing jumps: by default 1 to 1.4
  // to 0.9 to 1, in 0.3 seconds.
  auto grow = ScaleTo(startScale, maxScale, animTime[0]);
  co_await grow;
  auto shrink = ScaleTo(maxScale, minScale, animTime[1]);
  co_await shrink;
  auto settle = ScaleTo(minScale, defScale, animTime[2]);
  co_await settle;
  HoldAnimator(false);
}

engine::Routine BounceAnime::ScaleTo(float from, float to, double time) {
  auto apply = [this](engine::Vec3 scale) {
    if (rect) rect->SetLocalScale(scale);
  };
  return Tween::TweenVector(engine().time(), {from, from, 1}, {to, to, 1}, time, apply);
}

void BounceAnime::HoldAnimator(bool held) {
  if (anim) anim->SetEnabled(!held);
}

}  // namespace gamelib
