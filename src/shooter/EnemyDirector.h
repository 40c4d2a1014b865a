#pragma once

#include "engine/routines/Routine.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace stg01 {

class EnemyGenerator;

// The spawn clock: the first enemy after 2 s, then one every nextInterval_, which drifts at random
// between 0.5 and 2 s.
class EnemyDirector {
 public:
  static constexpr float kFirstInterval = 2;

  EnemyGenerator* Generator = nullptr;

  // Starts the drift on `host`, which runs it as long as it is active, on the engine of the host's world.
  void Init(engine::Component& host);
  // Called by the owner every frame, with the frame's scaled time.
  void OnUpdate(double deltaTime);

  double Interval() const { return interval_; }
  float NextInterval() const { return nextInterval_; }

 private:
  engine::Routine Drift(engine::Engine& engine);

  double interval_ = kFirstInterval;  // summed in doubles, like the engine's own waits
  float nextInterval_ = kFirstInterval;
};

}  // namespace stg01
