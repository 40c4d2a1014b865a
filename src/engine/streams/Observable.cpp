/*
 * Builds frame-driven streams on the source's update signal. Counters and elapsed time are created
 * inside the subscribe function, so two subscribers to one stream count independently. The source
 * is captured by reference and must outlive the streams.
 */
#include "engine/streams/Observable.h"

namespace engine {

namespace detail {

Subscription RunEachFrame(FrameSource& source, std::function<bool()> on_frame) {
  // Shared by the callback and the returned handle, so either can end the run; the callback is
  // built before its own subscription exists.
  auto sub = std::make_shared<Subscription>();
  auto done = std::make_shared<bool>(false);
  *sub = source.UpdateSignal().Subscribe([sub, done, on_frame](const Unit&) {
    if (*done) return;
    if (!on_frame()) {
      *done = true;
      sub->Dispose();
    }
  });
  return Subscription([sub, done] {
    *done = true;
    sub->Dispose();
  });
}

}  // namespace detail

namespace streams {

Observable<Unit> EveryUpdate(FrameSource& source) {
  return Observable<Unit>([&source](Observer<Unit> o) { return source.UpdateSignal().Subscribe(std::move(o)); });
}

Observable<long> IntervalFrames(FrameSource& source, int frames) {
  return Observable<long>([&source, frames](Observer<long> o) {
    auto counter = std::make_shared<long>(0);
    auto emitted = std::make_shared<long>(0);
    return detail::RunEachFrame(source, [o, counter, emitted, frames] {
      // With `frames` 3, the third and sixth updates emit 0 and 1; at 1 or less, every update
      // emits.
      if (++*counter >= frames) {
        *counter = 0;
        if (o.next) o.next((*emitted)++);
      }
      return true;
    });
  });
}

namespace {
Observable<long> OnceAfter(FrameSource& source, double wait, std::function<double()> step) {
  return Observable<long>([&source, wait, step](Observer<long> o) {
    auto waited = std::make_shared<ElapsedTime>();
    return detail::RunEachFrame(source, [o, wait, waited, step] {
      waited->Add(step());
      // The step is added before this test, so even a zero wait emits on an update, not inside
      // Subscribe.
      if (!waited->Reached(wait)) return true;
      if (o.next) o.next(0);
      if (o.completed) o.completed();
      return false;
    });
  });
}
}  // namespace

Observable<long> TimerFrames(FrameSource& source, int frames) {
  return OnceAfter(source, frames, [] { return 1.0; });
}

Observable<long> Timer(FrameSource& source, double seconds) {
  return OnceAfter(source, seconds, [&source] { return source.DeltaTime(); });
}

}  // namespace streams
}  // namespace engine
