#include "shooter/EnemyDirector.h"

#include "engine/core/Component.h"
#include "engine/core/ElapsedTime.h"
#include "engine/runtime/Engine.h"
#include "library/Tween.h"
#include "shooter/EnemyGenerator.h"

namespace stg01 {

namespace {
constexpr float kMinInterval = 0.5f, kMaxInterval = 2;
constexpr double kDriftSeconds = 1;
constexpr float kMinHold = 5, kMaxHold = 10;
}  // namespace

void EnemyDirector::Init(engine::Component& host) { host.StartRoutine(Drift()); }

void EnemyDirector::OnUpdate() {
  interval_ -= engine::Engine::Current().time().deltaTime;
  if (interval_ > engine::kTimeSlack) return;
  if (Generator) Generator->Generate();
  interval_ = nextInterval_;
}

engine::Routine EnemyDirector::Drift() {
  co_await engine::NextFrame();
  engine::Random& random = engine::Engine::Current().random();
  for (;;) {
    const float target = random.Range(kMinInterval, kMaxInterval);
    co_await gamelib::Tween::TweenAlpha(nextInterval_, target, kDriftSeconds, [this](float v) { nextInterval_ = v; });
    co_await engine::Seconds(random.Range(kMinHold, kMaxHold));
  }
}

}  // namespace stg01
