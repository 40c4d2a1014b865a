#pragma once

#include <cstdint>

#include "engine/backend/InputEvents.h"

namespace engine {

// Sees each step's input once the window's and the automation's are merged, and may replace it (a replay);
// told again when the step has ended.
class StepTap {
 public:
  virtual ~StepTap() = default;
  virtual void OnInput(std::int64_t step, BackendEvents& input) = 0;
  virtual void OnStepEnd(std::int64_t step) = 0;
};

}  // namespace engine
