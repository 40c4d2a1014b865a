#pragma once

#include <cstdint>

#include "engine/streams/Subject.h"

namespace engine {

// What frame-counted streams need from the engine they run on: the frame number, the frame time and a
// signal raised once per frame in the update step.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual std::int64_t FrameCount() const = 0;
  virtual double DeltaTime() const = 0;
  virtual Subject<Unit>& UpdateSignal() = 0;
};

}  // namespace engine
