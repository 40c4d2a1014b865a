#include "engine/streams/Observable.h"

namespace engine {

namespace detail {

Subscription RunEachFrame(std::function<bool()> on_frame) {
  auto sub = std::make_shared<Subscription>();
  auto done = std::make_shared<bool>(false);
  *sub = FrameSource::Current().UpdateSignal().Subscribe([sub, done, on_frame](const Unit&) {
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

Observable<Unit> EveryUpdate() {
  return Observable<Unit>(
      [](Observer<Unit> o) { return FrameSource::Current().UpdateSignal().Subscribe(std::move(o)); });
}

Observable<long> IntervalFrames(int frames) {
  return Observable<long>([frames](Observer<long> o) {
    auto counter = std::make_shared<long>(0);
    auto emitted = std::make_shared<long>(0);
    return detail::RunEachFrame([o, counter, emitted, frames] {
      if (++*counter >= frames) {
        *counter = 0;
        if (o.next) o.next((*emitted)++);
      }
      return true;
    });
  });
}

namespace {
Observable<long> OnceAfter(double wait, std::function<double()> step) {
  return Observable<long>([wait, step](Observer<long> o) {
    auto waited = std::make_shared<ElapsedTime>();
    return detail::RunEachFrame([o, wait, waited, step] {
      waited->Add(step());
      if (!waited->Reached(wait)) return true;
      if (o.next) o.next(0);
      if (o.completed) o.completed();
      return false;
    });
  });
}
}  // namespace

Observable<long> TimerFrames(int frames) {
  return OnceAfter(frames, [] { return 1.0; });
}

Observable<long> Timer(double seconds) {
  return OnceAfter(seconds, [] { return FrameSource::Current().DeltaTime(); });
}

}  // namespace streams
}  // namespace engine
