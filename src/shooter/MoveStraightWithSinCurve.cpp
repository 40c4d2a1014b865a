#include "shooter/MoveStraightWithSinCurve.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace stg01 {

namespace {
constexpr float kMinSinSpeed = 30, kMaxSinSpeed = 90;
constexpr float kFullTurn = 360;
}  // namespace

MoveStraightWithSinCurve::MoveStraightWithSinCurve(engine::GameObject& transform, float moveSpeed, float sinWidth)
    : CharacterMove(transform),
      speed(moveSpeed),
      sinWidth(sinWidth),
      sinSpeed(transform.world().engine().random().Range(kMinSinSpeed, kMaxSinSpeed)),
      pos(transform.LocalPosition()),
      velocity(transform.Forward() * moveSpeed) {}

void MoveStraightWithSinCurve::Update() {
  engine::GameObject& t = Transform();
  const float dt = DeltaTime();
  // The weave is placed from the angle the step before advanced: a step with no time passing would still
  // move the enemy by that step's turn, a frame into a pause or past the stage's end.
  if (dt <= 0) return;
  pos = pos + velocity * dt;
  const float side = std::sin(sinVal * std::numbers::pi_v<float> / 180.0f) * sinWidth;
  t.SetLocalPosition(pos + t.Right() * side);
  sinVal += sinSpeed * dt;
  while (sinVal > kFullTurn) sinVal -= kFullTurn;
}

}  // namespace stg01
