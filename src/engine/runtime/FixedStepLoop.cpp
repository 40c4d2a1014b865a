#include "engine/runtime/FixedStepLoop.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A frame this much short of a step still takes it: the present's timing wobbles, and at the display's own
// rate a frame must not take none now and two next time.
constexpr double kEarlyFraction = 0.125;

}  // namespace

// The first frame is owed a step, so that nothing is drawn before the world has begun.
FixedStepLoop::FixedStepLoop(Engine& engine, Clock clock)
    : engine_(engine), clock_(std::move(clock)), step_(engine.backend().FrameSeconds()), last_(clock_()), lag_(step_) {}

int FixedStepLoop::StepsDue() {
  const double now = clock_();
  lag_ += std::max(0.0, now - last_);
  last_ = now;
  const double due = std::floor((lag_ + step_ * kEarlyFraction) / step_);
  lag_ -= due * step_;
  return static_cast<int>(std::min(due, static_cast<double>(kMaxStepsPerFrame)));
}

int FixedStepLoop::RunFrame(int limit) {
  const int steps = std::min(StepsDue(), std::max(0, limit));
  for (int i = 1; i < steps && !engine_.QuitRequested(); ++i) engine_.StepUndrawn();
  if (steps > 0)
    engine_.Step();
  else
    engine_.DrawFrame();
  return steps;
}

}  // namespace engine
