/*
 * Coroutines that feed changing values to a callback, one per frame, until their time is up. The
 * clock is held by reference and must outlive them.
 */
#include "library/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ElapsedTime.h"

namespace gamelib {

namespace {

template <class T>
T Lerp(T st, T ed, float fraction) {
  return st + (ed - st) * std::clamp(fraction, 0.0f, 1.0f);
}

template <class T>
engine::Routine Interpolate(const engine::Time& clock, T st, T ed, double time, std::function<void(T)> Result) {
  // Sets the end value without waiting a frame, and keeps the division below from having a zero
  // divisor.
  if (time == 0) {
    Result(ed);
    co_return;
  }
  Result(st);
  engine::ElapsedTime elapsed;
  while (true) {
    Result(Lerp(st, ed, static_cast<float>(elapsed.Seconds() / time)));
    elapsed.Add(clock.deltaTime);
    co_await engine::NextFrame();
    if (elapsed.Reached(time)) {
      // Writes the exact end value, whatever the last fraction was. With time 0.1 and frames of
      // 0.05, the calls give the start, the midpoint, then the end.
      Result(ed);
      co_return;
    }
  }
}

}  // namespace

engine::Routine Tween::TweenVector(const engine::Time& clock, engine::Vec3 st, engine::Vec3 ed, double time,
                                   std::function<void(engine::Vec3)> Result) {
  return Interpolate<engine::Vec3>(clock, st, ed, time, std::move(Result));
}

engine::Routine Tween::TweenAlpha(const engine::Time& clock, float st, float ed, double time,
                                  std::function<void(float)> Result) {
  return Interpolate<float>(clock, st, ed, time, std::move(Result));
}

engine::Routine Tween::TweenSin(const engine::Time& clock, float min, float max, float speed, double time,
                                std::function<void(float)> Result) {
  const float amp = max - min;
  float deg = 180;
  engine::ElapsedTime elapsed;
  co_await engine::NextFrame();
  while (true) {
    // Speed is in degrees per frame. Starting at 180 makes a positive speed wrap to 0 first: at 90
    // the angles run 0, 90, 180, 0.
    deg = deg + speed > 180 ? 0 : deg + speed;
    Result(min + amp * std::sin(deg * std::numbers::pi_v<float> / 180));
    elapsed.Add(clock.deltaTime);
    // A time of zero or less runs until the routine is stopped.
    if (time > 0 && elapsed.Reached(time)) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace gamelib
