/*
 * Runs a three-step flight in which step.time() decides when to start turning and when to fly on.
 */
#include "shooter/MoveStraightOftenReturn.h"

#include "engine/core/GameObject.h"

namespace stg01 {

namespace {
constexpr float kTurnSeconds = 1.0f;
}

void MoveStraightOftenReturn::Update() {
  engine::GameObject& t = Transform();
  switch (step.Get()) {
    case 0:
      StepForward();
      if (step.time() >= returnTime) {
        // Taken once, before turning: Forward() changes during the turn, so a target recomputed
        // there would keep moving.
        lookTarget = engine::Quaternion::LookRotation(t.Forward() * -1.0f);
        step = 1;
      }
      break;
    case 1:
      t.SetLocalRotation(engine::Quaternion::Slerp(t.LocalRotation(), lookTarget, DeltaTime()));
      if (step.time() >= kTurnSeconds) step = 2;
      break;
    default:
      StepForward();
      break;
  }
  step.Update(Clock());
}

}  // namespace stg01
