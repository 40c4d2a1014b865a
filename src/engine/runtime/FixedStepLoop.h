#pragma once

#include <functional>

#include "engine/runtime/Engine.h"

namespace engine {

// The desktop's main loop, one drawn frame at a time. The game advances in whole steps of the backend's
// frame time, as many as the real time since the last frame asks, so that it runs the same on any display
// and the same as a headless run; a stall is caught up on by a few steps at most and the rest dropped.
// Input is taken by each step's own poll, so a frame that catches up hands each event to one step only.
class FixedStepLoop {
 public:
  // Monotonic seconds; the desktop reads the machine's counter, tests a display of their own.
  using Clock = std::function<double()>;
  static constexpr int kMaxStepsPerFrame = 5;

  FixedStepLoop(Engine& engine, Clock clock);

  // Runs the steps due, at most `limit`, and draws one frame after them; returns the steps run.
  int RunFrame(int limit = kMaxStepsPerFrame);

 private:
  int StepsDue();

  Engine& engine_;
  Clock clock_;
  double step_;
  double last_;
  double lag_;
};

}  // namespace engine
