#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec2.h"
#include "engine/streams/Observable.h"

namespace gamelib {

// Moves UI rectangles as streams, so a caller can chain what happens once a move is over.
class RectTransformExtention {
 public:
  // After `delay` seconds, tweens `sorce`'s anchored position from where it is then to `target` over `time`
  // seconds; emits once when the move is over, then completes. Disposing the subscription stops the move.
  // If `sorce` is destroyed first, the stream completes without emitting.
  static engine::Observable<engine::Unit> AsObserbaleTweenPosition(engine::GameObject& sorce, engine::Vec2 target,
                                                                   double time, double delay);
};

}  // namespace gamelib
