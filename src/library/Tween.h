#pragma once

#include <functional>

#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "engine/routines/Routine.h"

namespace gamelib {

// Value tweens as routines stepped once per frame; each frame's value goes to `Result`. Run one by awaiting
// it (or by starting it on a component). Seconds are frame time read from `clock` (the engine's time).
class Tween {
 public:
  // From `st` to `ed` over `time` seconds of frame time. The first frame reports `st` twice, the last report
  // is exactly `ed`; with `time` 0 it reports `ed` once and ends without waiting.
  static engine::Routine TweenVector(const engine::Time& clock, engine::Vec3 st, engine::Vec3 ed, double time,
                                     std::function<void(engine::Vec3)> Result);
  static engine::Routine TweenAlpha(const engine::Time& clock, float st, float ed, double time,
                                    std::function<void(float)> Result);
  // A sine hump from `min` up to `max` and back, `speed` degrees per frame, starting one frame from now.
  // Ends once `time` seconds have passed; with `time` <= 0 it runs until stopped.
  static engine::Routine TweenSin(const engine::Time& clock, float min, float max, float speed, double time,
                                  std::function<void(float)> Result);
};

}  // namespace gamelib
