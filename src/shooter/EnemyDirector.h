#pragma once

#include "engine/routines/Routine.h"

namespace engine {
class Component;
}

namespace stg01 {

class EnemyGenerator;

// The spawn clock: the first enemy after 2 s, then one every nextInterval_, which drifts at random
// between 0.5 and 2 s.
class EnemyDirector {
 public:
  static constexpr float kFirstInterval = 2;

  EnemyGenerator* Generator = nullptr;

  // Starts the drift on `host`, which runs it as long as it is active.
  void Init(engine::Component& host);
  void OnUpdate();

  double Interval() const { return interval_; }
  float NextInterval() const { return nextInterval_; }

 private:
  engine::Routine Drift();

  double interval_ = kFirstInterval;  // summed in doubles, like the engine's own waits
  float nextInterval_ = kFirstInterval;
};

}  // namespace stg01
