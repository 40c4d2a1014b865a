/*
 * Builds a stream that waits, then slides a UI rectangle to its target. Nothing runs until someone
 * subscribes; each subscription gets its own timer and move, held together in a DelayedMove.
 */
#include "library/RectTransformExtention.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "library/Tween.h"

namespace gamelib {

namespace {

// The object, target and observer are taken by value because the coroutine keeps them across
// frames. The clock is a reference and must outlive the move.
engine::Routine MovePosition(const engine::Time& clock, engine::Ref<engine::GameObject> object, engine::Vec2 target,
                             double time, engine::Observer<engine::Unit> observer) {
  if (object) {
    engine::Vec2 from = object->rect.anchoredPosition;
    auto write = [object](engine::Vec3 v) {
      // The object can be destroyed between two frames of the tween, so every write checks it
      // again.
      if (object) object->rect.anchoredPosition = {v.x, v.y};
    };
    auto tween = Tween::TweenVector(clock, {from.x, from.y, 0}, {target.x, target.y, 0}, time, write);
    co_await tween;
  }
  if (object && observer.next) observer.next(engine::Unit{});
  if (observer.completed) observer.completed();
}

// What one subscription runs: the delay's timer, then the move's routine.
struct DelayedMove {
  engine::Subscription timer;
  engine::RoutineHandle move;
};

}  // namespace

engine::Observable<engine::Unit> RectTransformExtention::AsObserbaleTweenPosition(engine::GameObject& sorce,
                                                                                  engine::Vec2 target, double time,
                                                                                  double delay) {
  engine::Ref<engine::GameObject> object(&sorce);
  engine::Engine& engine = sorce.world().engine();
  return engine::Observable<engine::Unit>(
      [&engine, object, target, time, delay](engine::Observer<engine::Unit> observer) {
        engine::Ref<engine::Scheduler> scheduler(&engine.scheduler());
        auto run = std::make_shared<DelayedMove>();
        // The timer's callback holds only a weak pointer: run owns the timer, and a shared one
        // would make a cycle that keeps both alive.
        std::weak_ptr<DelayedMove> weak = run;
        run->timer = engine::streams::Timer(engine, delay)
                         .Subscribe([&engine, weak, scheduler, object, target, time, observer](long) {
                           if (auto r = weak.lock(); r && scheduler)
                             r->move =
                                 scheduler->Start(MovePosition(engine.time(), object, target, time, observer), nullptr);
                         });
        return engine::Subscription([run, scheduler] {
          // The timer goes first so that it can't start a move after the stop.
          run->timer.Dispose();
          if (scheduler) scheduler->Stop(run->move);
        });
      });
}

}  // namespace gamelib
