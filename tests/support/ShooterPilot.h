#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/backend/InputEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shooter/Catsle.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyManager.h"
#include "shooter/MyShip.h"
#include "shooter/SceneGameShooter.h"

namespace testing_support {

// How a stage played by the pilot ended, in the numbers its result shows.
struct StageRun {
  enum class Outcome { Cleared, Lost, Unfinished };
  Outcome outcome = Outcome::Unfinished;
  double seconds = 0;  // of play
  int hits = 0;        // explosion hits on enemies, which the norma counts down
  int kills = 0;
};

// Plays the shooter's running stage through the stick a player drags: the pointer goes down on the field and
// moves the way the ship should go. Steering, it flies onto the enemy nearest the ship and rides along with
// it, braking in time (the ship only drifts, it has no brakes of its own), so that its shots burst on that
// enemy as they leave the ship. Hands off, it never touches the screen: the ship stays where it starts and
// fires straight ahead.
class ShooterPilot {
 public:
  enum class Hands { Off, Steer };

  ShooterPilot(engine::Engine& engine, Hands hands) : engine_(engine), hands_(hands) {}

  // Steps frames until the stage on screen ends, or until maxSeconds of play have passed.
  StageRun PlayStage(double maxSeconds = 300) {
    auto* scene = gamelib::InstanceHolder<stg01::SceneGameShooter>::Instance();
    if (!scene) return {};
    using State = stg01::SceneGameShooter::eGameState;
    // A round that stops counting its time (a pause, a panel) must not keep the pilot here for ever.
    const long maxFrames = static_cast<long>(maxSeconds * 60 * 4);
    for (long frame = 0; frame < maxFrames && scene->GameState() != State::FINISH && scene->PlayTime() < maxSeconds;
         ++frame) {
      if (hands_ == Hands::Steer) Steer(frame);
      engine_.Step();
    }
    LetGo();
    return Outcome(*scene);
  }

 private:
  static constexpr engine::Vec2 kStickCentre{540, 1100};
  static constexpr float kStickReach = 120;  // canvas units: only the direction counts
  static constexpr int kLookFrames = 15;     // a player looks for a new target four times a second
  static constexpr int kReactionFrames = 6;  // a tenth of a second
  // The ship's own steering, per frame: how much the stick adds to its velocity, and its top speed.
  static constexpr float kAcceleration = 0.2f / 60, kCruise = 0.45f;

  StageRun Outcome(const stg01::SceneGameShooter& scene) const {
    StageRun run;
    run.seconds = scene.PlayTime();
    auto* ship = gamelib::InstanceHolder<stg01::MyShip>::Instance();
    auto* castle = gamelib::InstanceHolder<stg01::Catsle>::Instance();
    auto* enemies = gamelib::InstanceHolder<stg01::EnemyManager>::Instance();
    if (ship) run.hits = stg01::MyShip::kNorma - ship->NormaCount();
    if (enemies) run.kills = enemies->DestroyedCount();
    if (scene.GameState() == stg01::SceneGameShooter::eGameState::FINISH)
      run.outcome = castle && castle->HP <= 0 ? StageRun::Outcome::Lost : StageRun::Outcome::Cleared;
    return run;
  }

  void Steer(long frame) {
    auto* ship = gamelib::InstanceHolder<stg01::MyShip>::Instance();
    auto* enemies = gamelib::InstanceHolder<stg01::EnemyManager>::Instance();
    if (!ship || !enemies) return;
    if (!pressed_) {
      // A player touches the field once it shows; a touch in a fresh field's first frame is not a steer.
      if (frame < kReactionFrames) return;
      engine_.QueuePointer({engine::PointerPhase::Down, kStickCentre});
      pressed_ = true;
      return;
    }
    const engine::Vec3 at = Flat(ship->gameObject().Position());
    if (frame % kLookFrames == 0 || !target_ || !target_->gameObject().ActiveInHierarchy()) Pick(*enemies, at);
    Push(VelocityTowardsTarget(at) - ship->Velocity());
  }

  void Pick(const stg01::EnemyManager& enemies, engine::Vec3 from) {
    stg01::Enemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : enemies.ActiveEnemies()) {
      if (!enemy || !WithinReach(enemy->gameObject().Position())) continue;
      const float d = (Flat(enemy->gameObject().Position()) - from).Length();
      if (d < best) best = d, nearest = enemy.Get();
    }
    if (nearest != target_.Get()) targetLast_.reset();
    target_ = nearest;
  }

  // Where the ship should be going: with the target, plus towards it no faster than it can still stop.
  engine::Vec3 VelocityTowardsTarget(engine::Vec3 at) {
    if (!target_) return {};
    const engine::Vec3 there = Flat(target_->gameObject().Position());
    const engine::Vec3 along = targetLast_ ? there - *targetLast_ : engine::Vec3{};
    targetLast_ = there;
    const engine::Vec3 gap = there - at;
    const float closing = std::min(kCruise, std::sqrt(kAcceleration * gap.Length()));
    return along + gap.Normalized() * closing;
  }

  // Moves the held pointer the way the ship's velocity should change; back to where it went down (no push)
  // once it is close enough.
  void Push(engine::Vec3 change) {
    const engine::Vec3 dir = change.Length() < kAcceleration ? engine::Vec3{} : change.Normalized();
    engine_.QueuePointer(
        {engine::PointerPhase::Move, {kStickCentre.x + dir.x * kStickReach, kStickCentre.y - dir.z * kStickReach}});
  }

  // The finger comes off with the next frame, so that what follows starts with the stick at rest.
  void LetGo() {
    if (!pressed_) return;
    engine_.QueuePointer({engine::PointerPhase::Up, kStickCentre});
    pressed_ = false;
  }

  // Over the part of the field the ship flies, or close enough to its edge for a shot.
  static bool WithinReach(engine::Vec3 p) {
    constexpr float kSlack = 3;
    return std::abs(p.x) <= stg01::MyShip::kFieldHalfWidth + kSlack && p.z <= stg01::MyShip::kFieldFar + kSlack &&
           p.z >= stg01::MyShip::kFieldNear;
  }
  static engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

  engine::Engine& engine_;
  Hands hands_;
  bool pressed_ = false;
  engine::Ref<stg01::Enemy> target_;
  std::optional<engine::Vec3> targetLast_;
};

}  // namespace testing_support
