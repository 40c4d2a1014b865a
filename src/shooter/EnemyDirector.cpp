/*
 * Counts down to the next spawn while a routine slowly changes the gap between spawns; the gap is
 * read only when a countdown ends, so a drift does not alter the wait already running.
 */
#include "shooter/EnemyDirector.h"

#include "engine/core/Component.h"
#include "engine/core/ElapsedTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "library/Tween.h"
#include "shooter/EnemyGenerator.h"

namespace stg01 {

namespace {
constexpr float kMinInterval = 0.5f, kMaxInterval = 2;
constexpr double kDriftSeconds = 1;
constexpr float kMinHold = 5, kMaxHold = 10;
}  // namespace

void EnemyDirector::Init(engine::Component& host) { host.StartRoutine(Drift(host.gameObject().world().engine())); }

void EnemyDirector::OnUpdate(double deltaTime) {
  interval_ -= deltaTime;
  if (interval_ > engine::kTimeSlack) return;
  if (Generator) Generator->Generate();
  // Set, not added: the time by which a frame overshoots is dropped.
  interval_ = nextInterval_;
}

engine::Routine EnemyDirector::Drift(engine::Engine& engine) {
  co_await engine::NextFrame();
  engine::Random& random = engine.random();
  for (;;) {
    const float target = random.Range(kMinInterval, kMaxInterval);
    // The lambda writes to this object, so the director has to outlive the routine on its host.
    co_await gamelib::Tween::TweenAlpha(engine.time(), nextInterval_, target, kDriftSeconds,
                                        [this](float v) { nextInterval_ = v; });
    co_await engine::Seconds(random.Range(kMinHold, kMaxHold));
  }
}

}  // namespace stg01
